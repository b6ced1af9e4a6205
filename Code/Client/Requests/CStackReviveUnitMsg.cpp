/*
 * Reuses the heal request's fields and Serialize, so only the message name is its own.
 */
#include "Client/Requests/CStackReviveUnitMsg.h"

CStackReviveUnitMsg::CStackReviveUnitMsg(CKelmoraID stack, CKelmoraID unit) : CStackHealUnitMsg(stack, unit)
{
}

const char* CStackReviveUnitMsg::GetMsgName() const
{
  return kMsgName;
}
