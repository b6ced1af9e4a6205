/*
 * Serializes the joining player's identifier and then its name, once the base message has handled
 * its own part.
 */
#include "Client/Lobby/CJoinGameMsg.h"

#include "Client/Messages/MsgFields.h"

CJoinGameMsg::CJoinGameMsg(CKelmoraID player, const char* name) : m_player(player), m_name(name) {}

const char* CJoinGameMsg::GetMsgName() const
{
  return kMsgName;
}

void CJoinGameMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_player, m_name);
}
