#include "Client/Commands/CCmdTurnInfoMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdTurnInfoMsg::CCmdTurnInfoMsg(int32_t turn, uint8_t resumed, uint8_t popup)
    : m_turn(turn), m_resumed(resumed), m_popup(popup)
{
  // The server sets both through the setters; until then they are nothing,
  // not the invalid value of an empty currency.
  m_income.Clear();
  m_bank.Clear();
}

void CCmdTurnInfoMsg::Serialize(CKyStream& stream)
{
  CCommandExclMsg::Serialize(stream);
  SerializeFields(stream, m_turn, m_resumed, m_popup, m_income, m_bank);
}
