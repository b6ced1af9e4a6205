/*
 * Arms unit dismissal by handing its two cursors to CUnitAction and offering itself only as the
 * dismissal extension.
 */
#include "Popups/DragDrop/Actions/CDismissUnit.h"

CDismissUnit::CDismissUnit(IKelDropManager* manager, CToggleButton* button)
    : CUnitAction(manager, button, kAcceptCursor, kRefuseCursor)
{
}

IKelDropSourceExt* CDismissUnit::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelDismissExt>(type) ? static_cast<IKelDismissExt*>(this) : nullptr;
}
