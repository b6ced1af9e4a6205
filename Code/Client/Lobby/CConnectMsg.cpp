/*
 * Serializes one client number after the base message's part; that order is the wire layout.
 */
#include "Client/Lobby/CConnectMsg.h"

#include "Client/Messages/MsgFields.h"

CConnectMsg::CConnectMsg(uint32_t client) : m_client(client) {}

const char* CConnectMsg::GetMsgName() const
{
  return kMsgName;
}

void CConnectMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_client);
}
