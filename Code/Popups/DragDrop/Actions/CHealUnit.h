#pragma once

#include "Popups/DragDrop/Actions/CHealingAction.h"
#include "Popups/DragDrop/Extensions/IKelHealExt.h"

// The armed healing of units on a city's stack screen.
class CHealUnit : public CHealingAction, public IKelHealExt
{
public:
  static constexpr std::int32_t kAcceptCursor = 23;
  static constexpr std::int32_t kRefuseCursor = 24;
  CHealUnit(IKelDropManager* manager, CToggleButton* button, CPhase* phase);
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
};
