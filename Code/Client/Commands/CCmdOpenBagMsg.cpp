/*
 * Carries a bag and its stack and opens a command group; as a plain CCommandMsg it finishes
 * without an acknowledgement.
 */
#include "Client/Commands/CCmdOpenBagMsg.h"

#include "Client/Messages/MsgFields.h"

CCmdOpenBagMsg::CCmdOpenBagMsg(CKelmoraID bag, CKelmoraID stack) : m_bag(bag), m_stack(stack) {}

void CCmdOpenBagMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
  SerializeFields(stream, m_bag, m_stack);
}

int CCmdOpenBagMsg::GetGroupRole() const
{
  return kGroupOpens;
}
