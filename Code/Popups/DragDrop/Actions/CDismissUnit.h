#pragma once

#include "Popups/DragDrop/Actions/CUnitAction.h"
#include "Popups/DragDrop/Extensions/IKelDismissExt.h"

// The armed dismissal of units, on the toggle "TOG_DISMISS".
class CDismissUnit : public CUnitAction, public IKelDismissExt
{
public:
  static constexpr std::int32_t kAcceptCursor = 21;
  static constexpr std::int32_t kRefuseCursor = 22;
  CDismissUnit(IKelDropManager* manager, CToggleButton* button);
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
};
