#include "Server/Rules/ClientPathCheck.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/CellMask.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/StackEncounters.h"
#include "Server/Rules/StackPathCells.h"

#include <cstdlib>
#include <memory>

namespace
{
MapPosition CellOf(const CPathPoint& point)
{
  return {point.x, point.y};
}

bool AreNeighbours(const MapPosition& a, const MapPosition& b)
{
  const long dx = std::labs(static_cast<long>(a.x) - b.x);
  const long dy = std::labs(static_cast<long>(a.y) - b.y);
  return (dx | dy) != 0 && dx <= 1 && dy <= 1;
}

// The stack's costs of entering cells, walking through the invisible
// stacks it does not know of, as its own searches do.
class ClientPathCosts
{
public:
  ClientPathCosts(const IKelmoraObjectMap* map, const CKelStack& stack, bool seesInvisible)
  {
    CellMask blocked;
    ClearCellMask(blocked);
    ClearCellMask(m_passable);
    StackPathMarking marking;
    marking.mover = stack.GetId();
    marking.player = stack.GetOwnerId();
    marking.seesInvisible = seesInvisible;
    MarkStackCells(map, marking, blocked, m_passable);
    m_finder = std::make_unique<CKelPathFinder>(map, *stack.GetId(), nullptr, m_passable);
  }

  int Cost(const MapPosition& cell) { return m_finder->GetCellCost(cell); }

private:
  CellMask m_passable;
  std::unique_ptr<CKelPathFinder> m_finder;
};

// A point may not hold a bag, a rod, another stack of the player or an
// allied stack that is in plain sight.
bool IsPointFree(const IKelmoraObjectMap* map, const CKelmoraPlan& plan, const CKelStack& mover,
                 const MapPosition& cell)
{
  if (plan.FindObjectAt(cell, CKelBag::kIdType) != nullptr ||
      plan.FindObjectAt(cell, CKelRod::kIdType) != nullptr)
  {
    return false;
  }
  const CKelmoraID* other = plan.FindObjectAt(cell, CKelStack::kIdType);
  if (other == nullptr || *other == *mover.GetId())
  {
    return true;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(map, other);
  const CKelmoraID* owner = stack != nullptr ? stack->GetOwnerId() : nullptr;
  if (owner != nullptr && mover.GetOwnerId() != nullptr && *owner == *mover.GetOwnerId())
  {
    return false;
  }
  const StackStanding standing = ClassifyStackForPlayer(map, mover.GetOwnerId(), *other, true);
  return !(standing.allied && !standing.blocking);
}

// Where the path may start: the start cell, or for a stack inside a city a
// cell next to the city's corner that it steps out onto.
bool StartsWhereTheStackIs(const IKelmoraObjectMap* map, const CKelStack& stack, const MapPosition& first,
                           ClientPathCosts& costs)
{
  const MapPosition start = GetPathStartCell(map, stack);
  if (first == start)
  {
    return true;
  }
  const bool leavesCity = FindObjectAs<IMapElement>(map, stack.GetInsideId()) != nullptr;
  return leavesCity && AreNeighbours(start, first) && costs.Cost(first) > 0;
}
}

bool CheckClientPath(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                     std::span<const CPathPoint> points, bool seesInvisible)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (stack == nullptr || plan == nullptr || points.empty())
  {
    return false;
  }
  ClientPathCosts costs(map, *stack, seesInvisible);
  if (!StartsWhereTheStackIs(map, *stack, CellOf(points.front()), costs))
  {
    return false;
  }
  for (std::size_t i = 0; i < points.size(); ++i)
  {
    const MapPosition cell = CellOf(points[i]);
    if (i > 0 && (!AreNeighbours(CellOf(points[i - 1]), cell) || costs.Cost(cell) <= 0))
    {
      return false;
    }
    if (!IsPointFree(map, *plan, *stack, cell))
    {
      return false;
    }
  }
  return true;
}

bool ComputePathCosts(const IKelmoraObjectMap* map, const CKelmoraID& stackId, std::span<CPathPoint> points,
                      bool seesInvisible)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return false;
  }
  ClientPathCosts costs(map, *stack, seesInvisible);
  const MapPosition start = GetPathStartCell(map, *stack);
  int sum = 0;
  for (CPathPoint& point : points)
  {
    if (!(CellOf(point) == start))
    {
      sum += costs.Cost(CellOf(point));
    }
    point.cost = sum;
  }
  return true;
}
