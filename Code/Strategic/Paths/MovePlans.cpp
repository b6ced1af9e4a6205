/*
 * Turns the server rules' path for a stack into a MovePlan and a plan into map markers. PlanMove
 * searches a way to a cell and ReplanMove rebuilds one from stored points; both hand their path to
 * one helper, so the two kinds of plan are filled alike. MarkersOfPlan looks up the stack, the
 * encounter and the leader, then leaves the choice of pictures to ChooseMovePathMarkers, which
 * sees the map only through its callback. A plan without points stands for failure throughout.
 */
#include "Strategic/Paths/MovePlans.h"

#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/StackEncounters.h"

#include <span>

namespace
{
MapPosition MovePlansCell(const CPathPoint& point)
{
  return MapPosition{point.x, point.y};
}

bool MovePlansHoldsVisibleStack(IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  const CKelmoraID* id = plan != nullptr ? plan->FindObjectAt(cell, CKelStack::kIdType) : nullptr;
  const CKelStack* stack = id != nullptr ? FindObjectAs<CKelStack>(map, id) : nullptr;
  return stack != nullptr && !stack->IsInvisible();
}

bool MovePlansLeaderIsNoble(IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  return leader != nullptr && leader->GetUnitType() != nullptr &&
         CastToNoble(leader->GetUnitType()) != nullptr;
}

// Both early returns hand back a plan without points, its cells still at -1, -1. The second one
// also guards front() and back(), which need at least one point.
MovePlan MovePlansFrom(const CStackMovePath& path, const MapPosition& target)
{
  MovePlan plan;
  if (!path.HasPath())
    return plan;
  path.GetPoints(&plan.points, true);
  if (plan.points.empty())
    return plan;
  plan.meetsObject = path.GetEndObject() != nullptr || path.GetTargetObject(false) != nullptr;
  plan.target = target;
  plan.first = MovePlansCell(plan.points.front());
  plan.last = MovePlansCell(plan.points.back());
  plan.reachableEnd = path.GetReachableEnd();
  return plan;
}
}

MovePlan PlanMove(IKelmoraObjectMap* map, const CKelmoraID& stack, const MapPosition& cell, bool avoid)
{
  const CStackMovePath path(map, stack, cell, false, avoid, false);
  return MovePlansFrom(path, path.GetGoal());
}

MovePlan ReplanMove(IKelmoraObjectMap* map, const CKelmoraID& stack, const MapPosition& cell,
                    const std::vector<CPathPoint>& points)
{
  const CStackMovePath path(map, std::span<const CPathPoint>(points.data(), points.size()), stack, cell,
                            false);
  return MovePlansFrom(path, path.GetGoal());
}

std::vector<MovePathMarker>
ChooseMovePathMarkers(const std::vector<CPathPoint>& points, const MapPosition& stackCell,
                      const MapPosition& reachableEnd, bool met, bool noble,
                      const std::function<bool(const MapPosition&)>& holdsVisibleStack)
{
  std::vector<MovePathMarker> markers;
  // When the stack cannot leave its cell this turn, the reachable end is its own cell, and the
  // markers start out as later turns' steps.
  bool beforeEnd = !(reachableEnd == stackCell);
  for (const CPathPoint& point : points)
  {
    const MapPosition cell = MovePlansCell(point);
    if (cell == stackCell || (holdsVisibleStack && holdsVisibleStack(cell)))
      continue;
    const char* image = beforeEnd ? MovePathImage::kThisTurn
                        : met     ? MovePathImage::kLaterAfterEncounter
                                  : MovePathImage::kLater;
    // The switch to later pictures comes after this cell's own picture is chosen, so the end still
    // belongs to this turn. With the stack on A, points A B C D and the end at C, B and C get
    // kThisTurn and D gets kLater. If met, C shows the encounter and D gets kLaterAfterEncounter.
    if (cell == reachableEnd)
    {
      if (met)
        image = noble ? MovePathImage::kNobleEncounter : MovePathImage::kEncounter;
      beforeEnd = false;
    }
    markers.push_back({cell, image});
  }
  return markers;
}

bool ConfirmsPlan(IKelmoraObjectMap* map, const CKelmoraID& stack, const MovePlan& shown, bool shownAvoid,
                  const MapPosition& cell, bool avoid)
{
  if (avoid != shownAvoid || !shown.HasPath())
    return false;
  if (cell == shown.last)
    return true;
  // Different cells can lead to one target, so the clicked cell is planned afresh and the targets
  // are compared. This costs a path search, which the cheaper tests above avoid where they can.
  const MovePlan again = PlanMove(map, stack, cell, shownAvoid);
  return again.HasPath() && again.target == shown.target;
}

std::vector<MovePathMarker> MarkersOfPlan(IKelmoraObjectMap* map, const CKelmoraID& stackId,
                                          const MovePlan& plan)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr || !plan.HasPath())
    return {};
  // The plan's flag concerns the end of the whole walk, while the search looks around the cell
  // reached this turn. Both must hold, so a walk of several turns shows no encounter until the
  // object is within this turn's reach.
  const bool met = plan.meetsObject && FindNeighbourObject(map, GetKelmoraPlan(map), stackId,
                                                           plan.reachableEnd, false, nullptr) != nullptr;
  return ChooseMovePathMarkers(
      plan.points, *stack->GetPosition(), plan.reachableEnd, met, MovePlansLeaderIsNoble(map, *stack),
      [map](const MapPosition& cell) { return MovePlansHoldsVisibleStack(map, cell); });
}
