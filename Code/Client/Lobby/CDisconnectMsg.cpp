/*
 * Carries a player identifier and a name, in that order on the wire, behind the base message's
 * part.
 */
#include "Client/Lobby/CDisconnectMsg.h"

#include "Client/Messages/MsgFields.h"

CDisconnectMsg::CDisconnectMsg(CKelmoraID player, const char* name) : m_player(player), m_name(name) {}

const char* CDisconnectMsg::GetMsgName() const
{
  return kMsgName;
}

void CDisconnectMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_player, m_name);
}
