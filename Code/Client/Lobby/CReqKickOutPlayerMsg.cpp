/*
 * Serializes the number of the client to remove; the request names a client, not a player
 * identifier.
 */
#include "Client/Lobby/CReqKickOutPlayerMsg.h"

#include "Client/Messages/MsgFields.h"

CReqKickOutPlayerMsg::CReqKickOutPlayerMsg(uint32_t client) : m_client(client) {}

const char* CReqKickOutPlayerMsg::GetMsgName() const
{
  return kMsgName;
}

void CReqKickOutPlayerMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_client);
}
