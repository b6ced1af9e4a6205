/*
 * Streams the CNetMsg part, then leader type, fortification and name, with the name passed through
 * AsName instead of as a bare easy_string.
 */
#include "Client/Requests/CStackEnrollLeaderMsg.h"

#include "Client/Messages/MsgFields.h"

CStackEnrollLeaderMsg::CStackEnrollLeaderMsg(CKelmoraID leaderType, CKelmoraID fortification,
                                             const char* name)
    : m_leaderType(leaderType), m_fortification(fortification), m_name(name)
{
}

const char* CStackEnrollLeaderMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackEnrollLeaderMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_leaderType, m_fortification, AsName(m_name));
}
