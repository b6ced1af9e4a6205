#pragma once

#include "Client/Commands/CCommandMsg.h"

// A command that the interface must acknowledge before it finishes.
class CCommandExclMsg : public CCommandMsg
{
public:
  bool NeedsAcknowledge() const override;
};
