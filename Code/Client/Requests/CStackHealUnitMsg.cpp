/*
 * Streams the CNetMsg part, then the stack and unit ids; CStackReviveUnitMsg inherits this layout
 * unchanged.
 */
#include "Client/Requests/CStackHealUnitMsg.h"

#include "Client/Messages/MsgFields.h"

CStackHealUnitMsg::CStackHealUnitMsg(CKelmoraID stack, CKelmoraID unit) : m_stack(stack), m_unit(unit) {}

const char* CStackHealUnitMsg::GetMsgName() const
{
  return kMsgName;
}

void CStackHealUnitMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeFields(stream, m_stack, m_unit);
}
