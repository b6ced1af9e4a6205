#include "Client/CCmdCloseBagMsg.h"

#include "Client/MsgFields.h"

void CCmdCloseBagMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}

int CCmdCloseBagMsg::GetGroupRole() const
{
  return kGroupCloses;
}
