/*
 * Leads a stack to a spot and plants a rod there, in two clicks. The first click on an allowed
 * cell plans and stores the walk; a second on the same target acts on it. If the stack can get
 * there this turn, a box asks about the cost and a yes sends the order to plant. Otherwise the
 * walk alone is sent and the task ends without planting. The path display holds the plan between
 * clicks and until the answer.
 */
#include "Strategic/Tasks/CTaskDropRod.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Strategic/Paths/CMovePathDisplay.h"
#include "Strategic/Tasks/MapCells.h"
#include "Strategic/Tasks/MapOrderTargets.h"
#include "Strategic/Tasks/StratCursors.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

namespace
{
// The rod spot is always planned keeping off foreign stacks' surroundings.
constexpr bool kDropRodAvoid = true;
}

CTaskDropRod::CTaskDropRod(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection)
    : CTaskStackOrder(manager, phase, selection, "X005TA0284"),
      m_path(std::make_unique<CMovePathDisplay>(phase, GetStackId()))
{
  PreloadCursor(StratCursor::kRodSpot);
  PreloadCursor(StratCursor::kRodRefused);
}

CTaskDropRod::~CTaskDropRod()
{
  // The box goes first because its answer handler reads m_path, which the next line deletes.
  m_box.Close();
  m_path.reset();
}

int CTaskDropRod::CheckSpot(const MapPosition& cell) const
{
  const CKelStack* stack = FindObjectAs<CKelStack>(GetPhase().GetObjectMap(), &GetStackId());
  // The stack is looked up afresh for each check, so one that has gone from the map gives a
  // refusal, not a stale pointer.
  return stack != nullptr ? CheckRodSpotFor(MakeOrderView(), *stack, cell) : kCastInvalid;
}

bool CTaskDropRod::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  const std::optional<MapPosition> cell = CellUnderPoint(point);
  if (!cell)
    return CTaskStrat::FindCursor(cursor, point);
  SetCursor(CheckSpot(*cell) == kCastAllowed ? StratCursor::kRodSpot : StratCursor::kRodRefused);
  if (cursor != nullptr)
    *cursor = GetCursor();
  return true;
}

bool CTaskDropRod::OnMouseButton(std::uint16_t message, const POINT& point)
{
  const std::optional<MapPosition> cell = message == WM_LBUTTONDOWN ? CellUnderPoint(point) : std::nullopt;
  if (!cell)
    return CTaskStrat::OnMouseButton(message, point);
  // Two refusals are explained in a box and then passed on to the base as an ordinary click; the
  // others end here without a word.
  switch (CheckSpot(*cell))
  {
  case kCastAllowed:
    return ClickSpot(*cell);
  case kRodTooClose:
    m_box.Tell(ViewText(TextId::kRodTooClose));
    return CTaskStrat::OnMouseButton(message, point);
  case kRodAlliedLand:
    m_box.Tell(ViewText(TextId::kRodOnAlliedLand));
    return CTaskStrat::OnMouseButton(message, point);
  default:
    return false;
  }
}

bool CTaskDropRod::ClickSpot(const MapPosition& cell)
{
  auto* view = dynamic_cast<CMainView*>(GetPhase().GetCurrentScreen());
  // A click on a new cell only plans, even if the stack could walk there at once. Clicking X, then
  // Y, then Y again plans twice and acts on the third click, provided X and Y have different
  // targets.
  if (!m_path->IsSameTarget(cell, kDropRodAvoid))
  {
    const bool found = m_path->PlanPath(cell, kDropRodAvoid, true);
    if (found)
      GetPhase().GetStackRoster().SetDestination(GetStackId(), cell, m_path->GetPoints());
    if (view != nullptr)
      view->ShowChatMessage(nullptr, found ? "" : ViewText(TextId::kNoWayThere).c_str());
    return true;
  }
  // The click is used up, but the plan and the task stay as they are while the stack cannot set
  // out.
  if (!m_path->CanMoveNow())
    return true;
  // True when the walk's last point is also this turn's reachable end, so no part of it is left
  // for a later turn.
  if (m_path->IsFullyReachable())
  {
    const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
    ky_string cost;
    // If the global variables are not loaded, the question is still asked, with an empty cost.
    if (variables != nullptr)
      CurrencyText(variables->GetRodCost(), cost);
    // The task stays alive while the box is open, as the callback holds a bare pointer to it.
    m_box.Show(ViewText("X005TA0265", {{"%COST%", cost.c_str()}}), 1,
               [this](bool yes) { OnPlantAnswer(yes); });
    return true;
  }
  const std::vector<CPathPoint> points = m_path->GetPoints();
  ky_vector<CPathPoint> path;
  for (const CPathPoint& point : points)
    path.push_back(point);
  const MapPosition first = m_path->GetFirstPoint();
  const MapPosition target = m_path->GetTarget();
  GetPhase().MoveStack(GetStackId(), POINT{first.x, first.y}, POINT{target.x, target.y}, path);
  // The stored destination is dropped once the walk has been ordered, so the roster does not keep
  // a plan already sent.
  GetPhase().GetStackRoster().ClearDestination(GetStackId());
  EndTask();
  return true;
}

void CTaskDropRod::OnPlantAnswer(bool yes)
{
  // A no sends nothing and leaves the stored destination in the roster, but the task ends either
  // way.
  if (yes)
  {
    const MapPosition target = m_path->GetTarget();
    GetPhase().DropRod(GetStackId(), POINT{target.x, target.y});
    GetPhase().GetStackRoster().ClearDestination(GetStackId());
  }
  EndTask();
}
