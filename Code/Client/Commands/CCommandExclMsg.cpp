#include "Client/CCommandExclMsg.h"

bool CCommandExclMsg::NeedsAcknowledge() const
{
  return true;
}
