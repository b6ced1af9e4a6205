#pragma once

#include "Popups/Events/CTaskEventNotice.h"

#include <string>

class CCmdLootRuinMsg;

// A ruin looted by the player's stack: a box, with the gold found on a
// line of its own when there was some.
class CTaskLootRuin : public CTaskEventNotice
{
public:
  CTaskLootRuin(CTaskManager* manager, CPhase* phase, CCmdLootRuinMsg* command);

  static std::string MakeText(const CCmdLootRuinMsg& command);
};
