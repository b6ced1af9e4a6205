#include "Client/Commands/CCmdTurnInfoMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdTurnInfoMsg::CCmdTurnInfoMsg(int32_t turn, uint8_t resumed, uint8_t popup)
    : m_turn(turn), m_resumed(resumed), m_popup(popup)
{
}

void CCmdTurnInfoMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_turn, m_resumed, m_popup, m_income, m_bank);
}
