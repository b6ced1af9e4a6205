/*
 * Supplies the healing action with its cursors and refusal text, and answers extension queries for
 * IKelHealExt alone.
 */
#include "Popups/DragDrop/Actions/CHealUnit.h"

CHealUnit::CHealUnit(IKelDropManager* manager, CToggleButton* button, CPhase* phase)
    : CHealingAction(manager, button, phase, kAcceptCursor, kRefuseCursor, "X005TA0229")
{
}

IKelDropSourceExt* CHealUnit::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelHealExt>(type) ? static_cast<IKelHealExt*>(this) : nullptr;
}
