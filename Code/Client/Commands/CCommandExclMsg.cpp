/*
 * Makes Execute leave the command pending until Acknowledge is called too.
 */
#include "Client/Commands/CCommandExclMsg.h"

bool CCommandExclMsg::NeedsAcknowledge() const
{
  return true;
}
