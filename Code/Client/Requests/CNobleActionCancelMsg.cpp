/*
 * Builds and serialises the request to leave a noble's action undone.
 */
#include "Client/Requests/CNobleActionCancelMsg.h"

#include "Client/Messages/MsgFields.h"

CNobleActionCancelMsg::CNobleActionCancelMsg(CKelmoraID stack) : m_stack(stack) {}

const char* CNobleActionCancelMsg::GetMsgName() const
{
  return kMsgName;
}

void CNobleActionCancelMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  // Unlike CNobleActionMsg, this sends no target or category.
  SerializeFields(stream, m_stack);
}
