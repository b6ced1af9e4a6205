#include "Client/Commands/CCmdStackDestroyedMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdStackDestroyedMsg::CCmdStackDestroyedMsg(CKelmoraID stack, const POINT& position, uint8_t byOther)
    : m_stack(stack), m_position(position), m_byOther(byOther)
{
}

void CCmdStackDestroyedMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_position, m_byOther);
}
