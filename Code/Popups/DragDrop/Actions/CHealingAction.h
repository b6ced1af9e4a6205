#pragma once

#include "Popups/DragDrop/Actions/CUnitAction.h"

class CPhase;

// Healing and revival: both need a healing building of the local player and
// some gold, checked on every press of the toggle.
class CHealingAction : public CUnitAction
{
public:
  CHealingAction(IKelDropManager* manager, CToggleButton* button, CPhase* phase, std::int32_t acceptCursor,
                 std::int32_t refuseCursor, const char* noBuildingText);
  void OnToggle(bool on) override;

  // The text that refuses the action, or null when it may be armed.
  const char* CheckRefusal() const;

private:
  CPhase* m_phase;
  const char* m_noBuildingText;
};
