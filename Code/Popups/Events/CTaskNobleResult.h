#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCmdNobleResultMsg;
class CKelmoraID;
class IKelmoraObjectMap;

// The result of a noble's mission, to the player whose noble went or whose
// stack or city it went against: the result popup, until its button ends
// the task and the command goes back to the queue.
class CTaskNobleResult : public CTaskEventNotice
{
public:
  CTaskNobleResult(CTaskManager* manager, CPhase* phase, CCmdNobleResultMsg* command);

  // Whether the local player sees the result: it owns the noble, or the
  // stack or city the noble went against.
  static bool ConcernsPlayer(const CCmdNobleResultMsg& command, const IKelmoraObjectMap* map,
                             const CKelmoraID* localPlayer);

private:
  void OnClosed();
};
