/*
 * Puts the player whose turn begins on the wire after the base fields.
 */
#include "Client/Commands/CCmdBeginTurnMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdBeginTurnMsg::CCmdBeginTurnMsg(CKelmoraID player) : m_player(player) {}

void CCmdBeginTurnMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_player);
}
