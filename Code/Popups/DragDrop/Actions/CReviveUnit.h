#pragma once

#include "Popups/DragDrop/Actions/CHealingAction.h"
#include "Popups/DragDrop/Extensions/IKelReviveExt.h"

// The armed revival of units on a city's stack screen.
class CReviveUnit : public CHealingAction, public IKelReviveExt
{
public:
  static constexpr std::int32_t kAcceptCursor = 25;
  static constexpr std::int32_t kRefuseCursor = 26;
  CReviveUnit(IKelDropManager* manager, CToggleButton* button, CPhase* phase);
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
};
