#include "Client/Commands/CCmdStackAppearMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdStackAppearMsg::CCmdStackAppearMsg(CKelmoraID stack) : m_stack(stack) {}

void CCmdStackAppearMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack);
}
