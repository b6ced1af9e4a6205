/*
 * Supplies the revival action with its cursors and refusal text, and answers extension queries for
 * IKelReviveExt alone.
 */
#include "Popups/DragDrop/Actions/CReviveUnit.h"

CReviveUnit::CReviveUnit(IKelDropManager* manager, CToggleButton* button, CPhase* phase)
    : CHealingAction(manager, button, phase, kAcceptCursor, kRefuseCursor, "X005TA0231")
{
}

IKelDropSourceExt* CReviveUnit::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelReviveExt>(type) ? static_cast<IKelReviveExt*>(this) : nullptr;
}
