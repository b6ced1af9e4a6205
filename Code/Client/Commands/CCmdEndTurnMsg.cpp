/*
 * Carries the passed flag as a single byte after the base fields.
 */
#include "Client/Commands/CCmdEndTurnMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdEndTurnMsg::CCmdEndTurnMsg(uint8_t passed) : m_passed(passed) {}

void CCmdEndTurnMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_passed);
}
