/*
 * Turns a click beside the selected stack into a bag order and then ends the task. FindBagSpot
 * decides for both the cursor and the click, looking the stack up anew each time but using the
 * item state kept from construction. Other input goes to the base task.
 */
#include "Strategic/Tasks/CTaskPickupDrop.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CMemberScope.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/MapOrderTargets.h"
#include "Strategic/Tasks/StratCursors.h"

CTaskPickupDrop::CTaskPickupDrop(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection)
    : CTaskStackOrder(manager, phase, selection, "X005TA0156")
{
  const CKelStack* stack = FindObjectAs<CKelStack>(phase.GetObjectMap(), &GetStackId());
  // Read once: a change in the stack's items while the task runs does not update this flag.
  m_hasItems =
      stack != nullptr && stack->GetInventory() != nullptr && stack->GetInventory()->GetItemCount() > 0;
  PreloadCursor(StratCursor::kPickUpBag);
}

bool CTaskPickupDrop::FindBagSpot(const MapPosition& cell) const
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &GetStackId());
  return stack != nullptr && IsBagSpot(MakeOrderView(), *stack, m_hasItems, cell);
}

bool CTaskPickupDrop::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  if (cell && FindBagSpot(*cell))
  {
    SetCursor(StratCursor::kPickUpBag);
    if (cursor != nullptr)
      *cursor = GetCursor();
    return true;
  }
  SetCursor(StratCursor::kPlain);
  return CTaskStrat::FindCursor(cursor, point);
}

bool CTaskPickupDrop::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // Opened first so that it spans EndTask, which ends this task while its own member is still
  // running.
  CMemberScope running(this);
  const std::optional<MapPosition> cell = message == WM_LBUTTONDOWN ? CellUnderPoint(point) : std::nullopt;
  if (!cell || !FindBagSpot(*cell))
    return CTaskStrat::OnMouseButton(message, point);
  GetPhase().DropBag(GetStackId(), POINT{cell->x, cell->y});
  EndTask();
  return true;
}
