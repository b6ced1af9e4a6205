/*
 * Streams the CNetMsg part, then the unit and its group, in the same order the constructor takes
 * them.
 */
#include "Client/Requests/CStackDismissUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CStackDismissUnitMsg::CStackDismissUnitMsg(CKelmoraID unit, CKelmoraID group) : m_unit(unit), m_group(group)
{
}

const char* CStackDismissUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackDismissUnitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_unit, m_group);
}
