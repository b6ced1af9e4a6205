#include "Client/CCmdEndTurnMsg.h"

#include "Client/MsgFields.h"

CCmdEndTurnMsg::CCmdEndTurnMsg(uint8_t passed) : m_passed(passed) {}

void CCmdEndTurnMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_passed);
}
