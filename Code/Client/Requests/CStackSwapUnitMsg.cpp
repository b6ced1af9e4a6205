/*
 * Streams the CNetMsg part, then both groups and after them both positions, so a group and its
 * position are not next to each other on the stream.
 */
#include "Client/Requests/CStackSwapUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CStackSwapUnitMsg::CStackSwapUnitMsg(CKelmoraID firstGroup, CKelmoraID secondGroup, int32_t firstPosition,
                                     int32_t secondPosition)
    : m_firstGroup(firstGroup), m_secondGroup(secondGroup), m_firstPosition(firstPosition),
      m_secondPosition(secondPosition)
{
}

const char* CStackSwapUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackSwapUnitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_firstGroup, m_secondGroup, m_firstPosition, m_secondPosition);
}
