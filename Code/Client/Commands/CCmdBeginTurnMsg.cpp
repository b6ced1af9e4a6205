#include "Client/CCmdBeginTurnMsg.h"

#include "Client/MsgFields.h"

CCmdBeginTurnMsg::CCmdBeginTurnMsg(CKelmoraID player) : m_player(player) {}

void CCmdBeginTurnMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_player);
}
