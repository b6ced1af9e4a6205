#include "Client/CCmdStackAppearMsg.h"

#include "Client/MsgFields.h"

CCmdStackAppearMsg::CCmdStackAppearMsg(CKelmoraID stack) : m_stack(stack) {}

void CCmdStackAppearMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack);
}
