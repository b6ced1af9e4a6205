#pragma once

#include "Popups/Events/CTaskEventNotice.h"

class CCmdOccupyCityMsg;

// A village entered by the player's stack: the village's capture popup
// when the stack's leader may take it, otherwise a box.
class CTaskOccupyCity : public CTaskEventNotice
{
public:
  CTaskOccupyCity(CTaskManager* manager, CPhase* phase, CCmdOccupyCityMsg* command);

private:
  void OnCapture();
};
