#pragma once

#include "Popups/Events/CEventPopup.h"

class CKelmoraID;

// A village the player's stack has taken: its picture and its own message.
// The first confirmation hands the task its handler, which closes the popup.
class CCaptureCityInterf : public CEventPopup
{
public:
  CCaptureCityInterf(const CKelmoraID& villageId, ITask* openingTask, CPhase* phase,
                     CButtonIntHandler* onConfirm);
};
