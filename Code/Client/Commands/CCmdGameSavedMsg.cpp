/*
 * Reports the outcome of a save as a flag byte and then the name, after the base fields.
 */
#include "Client/Commands/CCmdGameSavedMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdGameSavedMsg::CCmdGameSavedMsg(uint8_t saved, const easy_string& name) : m_saved(saved), m_name(name) {}

void CCmdGameSavedMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_saved, m_name);
}
