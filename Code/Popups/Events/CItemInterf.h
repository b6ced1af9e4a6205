#pragma once

#include "Popups/Events/CEventPopup.h"

class CKelmoraID;

// An item the player's stack has picked up: how many of it, its name and
// its icon. Every confirmation calls the task's handler, which shows the
// next item or ends.
class CItemInterf : public CEventPopup
{
public:
  CItemInterf(ITask* openingTask, CPhase* phase, const CKelmoraID& itemType, int quantity,
              CButtonIntHandler* onConfirm);
};
