/*
 * Lets the player choose the second stack for an exchange. Hovering and clicking both ask
 * FindPartner about the cell under the pointer, so a cell with the exchange cursor is one where a
 * click tries to open the screen. Input that finds no partner goes to the base task.
 */
#include "Strategic/Tasks/CTaskExchangeStack.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/MapOrderTargets.h"
#include "Strategic/Tasks/StratCursors.h"

CTaskExchangeStack::CTaskExchangeStack(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection)
    : CTaskStackOrder(manager, phase, selection, "X005TA0157")
{
  PreloadCursor(StratCursor::kExchange);
}

std::optional<CKelmoraID> CTaskExchangeStack::FindPartner(const MapPosition& cell) const
{
  // The stack is looked up by id on each call, so a stack missing from the map gives no partner.
  const CKelStack* stack = FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &GetStackId());
  return stack != nullptr ? FindExchangePartner(MakeOrderView(), *stack, cell) : std::nullopt;
}

bool CTaskExchangeStack::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  if (cell && FindPartner(*cell))
  {
    SetCursor(StratCursor::kExchange);
    if (cursor != nullptr)
      *cursor = GetCursor();
    return true;
  }
  SetCursor(StratCursor::kPlain);
  return CTaskStrat::FindCursor(cursor, point);
}

bool CTaskExchangeStack::OnMouseButton(std::uint16_t message, const POINT& point)
{
  const std::optional<MapPosition> cell = message == WM_LBUTTONDOWN ? CellUnderPoint(point) : std::nullopt;
  const std::optional<CKelmoraID> partner = cell ? FindPartner(*cell) : std::nullopt;
  if (!partner)
    return CTaskStrat::OnMouseButton(message, point);
  const CKelmoraID stack = GetStackId();
  // Make can return null; this task then stays current, though the click still counts as handled.
  if (ITask* screen =
          ScreenMakers::Make(ScreenKind::kExchange, GetTaskManager(), GetPhase(), stack, &*partner))
    GetTaskManager()->SetTask(screen);
  return true;
}
