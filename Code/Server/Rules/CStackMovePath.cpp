/*
 * Builds one stack's walk on construction and answers questions from the stored result. One
 * constructor searches the way, the other takes a client's points once they are checked; both then
 * run FinishPath, which works out how far the stack gets and whom it meets there. The results are
 * kept in one StackPathRecord, but GetMetObject and GetTargetObject also look at the scenario
 * again when called. So the map must outlive the object, and the stored answers do not follow
 * later changes.
 */
#include "Server/Rules/CStackMovePath.h"

#include "Base/CKelmoraID.h"
#include "Base/CPathSearch.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/CellMask.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackMoveAllowance.h"
#include "Server/Rules/ClientPathCheck.h"
#include "Server/Rules/StackEncounters.h"
#include "Server/Rules/StackPathCells.h"

#include <set>

// first, last and reachableEnd mean nothing until hasPath is set; FinishPath fills them only then.
struct StackPathRecord
{
  bool hasPath = false;
  OwnerPtr<CKelmoraID> endObject;
  // Decides which getter hands out endObject: GetEndObject withholds an allied stack, GetMetObject
  // returns it.
  bool endObjectAllied = false;
  bool canMove = false;
  IKelmoraObjectMap* map = nullptr;
  CKelmoraID stackId;
  MapPosition goal;
  MapPosition first;
  MapPosition last;
  MapPosition reachableEnd;
  CStackMovePath::Points points;
};

namespace
{
constexpr int kCheckAndChange = 1;

MapPosition CellOf(const CPathPoint& point)
{
  return {point.x, point.y};
}

// The goal may be entered, or else some cell next to it.
bool IsGoalReachable(const IKelmoraObjectMap* map, const MapPosition& goal, bool goalIsObject,
                     bool* goalPassable)
{
  *goalPassable = !goalIsObject && IsCellEnterable(map, nullptr, goal);
  // A true answer with goalPassable false means the walk has to end beside the goal. An object as
  // goal is not tested for entry, so its neighbours decide.
  if (*goalPassable)
  {
    return true;
  }
  for (const MapPosition& offset : kStepNeighbourOffsets)
  {
    if (IsCellEnterable(map, nullptr, Offset(goal, offset)))
    {
      return true;
    }
  }
  return false;
}

// An illusion, and a noble whose leader has no life left, may not end a
// walk on the goal.
bool MayNotEndOnGoal(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  const CKelUnit* leader = stack.FindLeader(map);
  IUsUnit* type = leader != nullptr ? leader->GetUnitType() : nullptr;
  if (type == nullptr)
  {
    return false;
  }
  return CastToIllusion(type) != nullptr || (leader->GetHp() <= 0 && CastToNoble(type) != nullptr);
}

// One search object per thread: it keeps its pools between searches.
CPathSearch& ThreadPathSearch()
{
  thread_local CPathSearch search;
  return search;
}
}

CStackMovePath::CStackMovePath(IKelmoraObjectMap* map, const CKelmoraID& stackId, const MapPosition& target,
                               bool seesInvisible, bool zoneOfControl, bool goalIsObject)
    : m_record(new StackPathRecord)
{
  m_record->map = map;
  m_record->stackId = stackId;
  m_record->goal = GetPathGoalCell(map, target);
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  FindStackPath(seesInvisible, zoneOfControl || (stack != nullptr && stack->IsInvisible()), goalIsObject);
  FinishPath(seesInvisible);
}

CStackMovePath::CStackMovePath(IKelmoraObjectMap* map, std::span<const CPathPoint> clientPoints,
                               const CKelmoraID& stackId, const MapPosition& target, bool seesInvisible)
    : m_record(new StackPathRecord)
{
  m_record->map = map;
  m_record->stackId = stackId;
  m_record->goal = GetPathGoalCell(map, target);
  if (CheckClientPath(map, stackId, clientPoints, seesInvisible))
  {
    m_record->points.assign(clientPoints.begin(), clientPoints.end());
    ComputePathCosts(map, stackId, m_record->points, seesInvisible);
    // Read after the costs are worked out, so an accepted but empty list still counts as no path.
    m_record->hasPath = !m_record->points.empty();
  }
  FinishPath(seesInvisible);
}

CStackMovePath::~CStackMovePath() = default;

void CStackMovePath::FindStackPath(bool seesInvisible, bool zoneOfControl, bool goalIsObject)
{
  StackPathRecord& record = *m_record;
  record.points.clear();
  const CKelStack* stack = FindObjectAs<CKelStack>(record.map, &record.stackId);
  const CKelmoraMap* kelmoraMap = GetKelmoraMap(record.map);
  bool goalPassable = false;
  // A target off the map (a client's request can name any cell) has no way.
  if (stack == nullptr || kelmoraMap == nullptr || !kelmoraMap->IsInside(record.goal) ||
      !IsGoalReachable(record.map, record.goal, goalIsObject, &goalPassable))
  {
    return;
  }
  const bool avoidGoal = MayNotEndOnGoal(record.map, *stack);
  CellMask blocked;
  CellMask passable;
  ClearCellMask(blocked);
  ClearCellMask(passable);
  StackPathMarking marking;
  marking.mover = &record.stackId;
  marking.player = stack->GetOwnerId();
  marking.goal = record.goal;
  marking.seesInvisible = seesInvisible;
  marking.closeZones = zoneOfControl || avoidGoal;
  marking.avoidGoal = avoidGoal;
  MarkStackCells(record.map, marking, blocked, passable);
  const CKelmoraPlan* plan = GetKelmoraPlan(record.map);
  // Closes a goal covered by a ruin or fortification to a mover that may not end there. If the
  // goal could be entered, the tests below then give no path; if not, the walk may still end
  // beside it.
  if (avoidGoal && plan != nullptr &&
      (plan->FindObjectAt(record.goal, CKelRuin::kIdType) != nullptr ||
       plan->FindObjectAt(record.goal, CFortification::kIdType) != nullptr))
  {
    SetCellMaskBit(blocked, record.goal, true);
  }
  // The marking may open a goal that IsGoalReachable did not find enterable; the walk then goes
  // onto the goal itself.
  if (!goalPassable && IsCellMaskBitSet(passable, record.goal))
  {
    goalPassable = true;
  }
  // A goal to be entered but blocked gives no path at all, rather than one to a cell beside it.
  if (goalPassable && IsCellMaskBitSet(blocked, record.goal))
  {
    return;
  }
  // Leaving a city, the walk starts on the cell after its corner.
  const bool fromOwnCell = FindObjectAs<IMapElement>(record.map, stack->GetInsideId()) == nullptr;
  CKelPathFinder finder(record.map, record.stackId, blocked, passable);
  std::vector<CPathSearch::Step> steps;
  ThreadPathSearch().FindPath(steps, finder, GetPathStartCell(record.map, *stack), record.goal, fromOwnCell,
                              goalPassable);
  if (steps.size() == 1 && IsCellMaskBitSet(blocked, {steps.front().x, steps.front().y}))
  {
    steps.clear();
  }
  for (const CPathSearch::Step& step : steps)
  {
    record.points.push_back({step.x, step.y, step.cost});
  }
  record.hasPath = !record.points.empty();
}

void CStackMovePath::FinishPath(bool seesInvisible)
{
  StackPathRecord& record = *m_record;
  if (!record.hasPath)
  {
    return;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(record.map, &record.stackId);
  record.first = CellOf(record.points.front());
  record.last = CellOf(record.points.back());
  record.canMove = stack != nullptr && stack->GetMovement() > 0;
  record.reachableEnd = ComputeReachableEnd(seesInvisible);
  const CKelmoraPlan* plan = GetKelmoraPlan(record.map);
  const CKelmoraID* player = stack != nullptr ? stack->GetOwnerId() : nullptr;
  const CKelmoraID* candidate = nullptr;
  bool allied = false;
  // Only a walk that gets to its last point can meet what is on the goal. The search takes goal
  // and not last, as the two differ when the walk ends beside an object.
  if (record.reachableEnd == record.last)
  {
    candidate = ObjectMetAt(record.map, plan, player, record.goal, false, seesInvisible, &allied);
  }
  const bool cityOnGoal =
      plan != nullptr && plan->FindObjectAt(record.goal, CFortification::kIdType) != nullptr;
  // Otherwise a neighbour of the cell where the walk stops counts, so a walk cut short at its
  // third point looks around that third cell. A complete walk to a city skips this, so a stack
  // that merely stands near is not taken for the one met.
  if (candidate == nullptr && (!cityOnGoal || !(record.reachableEnd == record.last)))
  {
    candidate =
        FindNeighbourObject(record.map, plan, record.stackId, record.reachableEnd, seesInvisible, &allied);
  }
  // Other finds, such as a city, are not kept here; GetTargetObject looks for those itself.
  if (candidate != nullptr && candidate->GetType() == CKelStack::kIdType)
  {
    record.endObject.Reset(new CKelmoraID(*candidate));
    record.endObjectAllied = allied;
  }
}

// Follows the points until the stack comes beside an object or its movement runs out. A cell is
// taken while some movement is left before it: with a movement of 5 and running costs of 2, 4, 6
// and 8, the cells at 2, 4 and 6 are taken and the one at 8 is not. Needs at least one point.
MapPosition CStackMovePath::ComputeReachableEnd(bool seesInvisible) const
{
  const StackPathRecord& record = *m_record;
  const CKelStack* stack = FindObjectAs<CKelStack>(record.map, &record.stackId);
  const CKelmoraPlan* plan = GetKelmoraPlan(record.map);
  const CKelmoraID* player = stack != nullptr ? stack->GetOwnerId() : nullptr;
  const Points& points = record.points;
  MapPosition result = CellOf(points.front());
  std::size_t next = 0;
  std::set<CKelmoraID> startNeighbours;
  // A path may begin on the stack's own cell, which is no step. It is skipped, and the objects
  // already beside it are remembered for the first step.
  if (stack != nullptr && result == *stack->GetPosition())
  {
    CollectNeighbourObjects(record.map, plan, record.stackId, result, seesInvisible, &startNeighbours);
    ++next;
  }
  bool met = next < points.size() && ObjectMetAt(record.map, plan, player, CellOf(points[next]), true,
                                                 seesInvisible, nullptr) != nullptr;
  const int movement = stack != nullptr ? stack->GetMovement() : 0;
  if (movement <= 0)
  {
    return result;
  }
  for (; !met && next < points.size(); ++next)
  {
    const MapPosition cell = CellOf(points[next]);
    const bool found =
        FindNeighbourObject(record.map, plan, record.stackId, cell, seesInvisible, nullptr) != nullptr;
    // Say the stack starts beside A. If the first step is still beside A, A stays in the set and
    // the stack keeps its cell. If the step leaves A but comes beside B, the set empties, the step
    // is taken and the walk ends there.
    if (!startNeighbours.empty() && found)
    {
      // Only the stacks it stood beside and still stands beside hold it back.
      std::set<CKelmoraID> around;
      CollectNeighbourObjects(record.map, plan, record.stackId, cell, seesInvisible, &around);
      std::erase_if(startNeighbours, [&](const CKelmoraID& id) { return !around.contains(id); });
    }
    met = found;
    if (startNeighbours.empty() || !met)
    {
      result = cell;
    }
    // Only the first step is held back like this. Later the set is empty, so a cell beside an
    // object is taken and the walk stops on it.
    startNeighbours.clear();
    if (points[next].cost >= movement)
    {
      break;
    }
  }
  return result;
}

MapPosition CStackMovePath::GetGoal() const
{
  return m_record->goal;
}

bool CStackMovePath::HasPath() const
{
  return !m_record->points.empty();
}

bool CStackMovePath::CanMove() const
{
  return m_record->canMove;
}

MapPosition CStackMovePath::GetLastPoint() const
{
  return m_record->last;
}

MapPosition CStackMovePath::GetReachableEnd() const
{
  return m_record->reachableEnd;
}

bool CStackMovePath::EndsAtReachable() const
{
  // hasPath is needed here: without a path neither cell was set, and comparing them would tell
  // nothing.
  return m_record->hasPath && m_record->last == m_record->reachableEnd;
}

const CKelmoraID* CStackMovePath::GetEndObject() const
{
  return m_record->endObjectAllied ? nullptr : m_record->endObject.Get();
}

const CKelmoraID* CStackMovePath::GetMetObject() const
{
  const CKelmoraID* object = m_record->endObject.Get();
  if (object == nullptr || m_record->endObjectAllied)
  {
    return object;
  }
  // Invisibility is read at the time of the call, and a stack gone since then gives null. An
  // invisible foreign stack comes out of GetEndObject as well.
  const CKelStack* stack = FindObjectAs<CKelStack>(m_record->map, object);
  return stack != nullptr && stack->IsInvisible() ? object : nullptr;
}

// Searches the goal afresh with the caller's seesInvisible, which may differ from the one the path
// was made with.
const CKelmoraID* CStackMovePath::GetTargetObject(bool seesInvisible) const
{
  if (!EndsAtReachable())
  {
    return nullptr;
  }
  const CKelStack* stack = FindObjectAs<CKelStack>(m_record->map, &m_record->stackId);
  return ObjectMetAt(m_record->map, GetKelmoraPlan(m_record->map),
                     stack != nullptr ? stack->GetOwnerId() : nullptr, m_record->goal, false, seesInvisible,
                     nullptr);
}

void CStackMovePath::GetPoints(Points* points, bool all) const
{
  points->clear();
  AppendPoints(points, all);
}

void CStackMovePath::AppendPoints(Points* points, bool all) const
{
  for (const CPathPoint& point : m_record->points)
  {
    points->push_back(point);
    // Tested after the point is added, so the reachable end is included: for points A, B, C, D
    // with the end at C, the list gets A, B, C.
    if (!all && CellOf(point) == m_record->reachableEnd)
    {
      break;
    }
  }
}

// The price does not depend on the reachable end: with running costs of 2, 4 and 6 it is 6.
// CanMove and GetReachableEnd keep their answers from before the payment.
bool CStackMovePath::SpendMovement()
{
  if (!m_record->hasPath || m_record->points.empty())
  {
    return false;
  }
  return ApplyChangeStackMoveAllowance(m_record->stackId, m_record->points.back().cost, m_record->map,
                                       kCheckAndChange);
}
