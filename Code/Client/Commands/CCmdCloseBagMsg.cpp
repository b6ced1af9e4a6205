/*
 * Adds no wire fields of its own and closes the command group.
 */
#include "Client/Commands/CCmdCloseBagMsg.h"

#include "Client/Messages/MsgFields.h"

void CCmdCloseBagMsg::Serialize(CKyStream& stream)
{
  CCommandMsg::Serialize(stream);
}

int CCmdCloseBagMsg::GetGroupRole() const
{
  return kGroupCloses;
}
