#pragma once

#include "Popups/Events/CTaskEventNotice.h"

#include <string>

class CCmdStackIllusionMsg;
class IKelmoraObjectMap;

// An illusion of the player's unmasked, or unmasked by the player: a box
// naming the leader who struck and the illusion's leader.
class CTaskIllusion : public CTaskEventNotice
{
public:
  CTaskIllusion(CTaskManager* manager, CPhase* phase, CCmdStackIllusionMsg* command);

  // The box's text: the leader names of the two stacks the command carries
  // (empty for a stack no longer known).
  static std::string MakeText(const IKelmoraObjectMap* map, const CCmdStackIllusionMsg& command);
};
