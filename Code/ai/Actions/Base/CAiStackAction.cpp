/*
 * Runs one action of a computer player's stack as a small state machine: Advance does one step per
 * call and keeps its place in m_state. Planning leaves m_path and m_pathState behind,
 * MoveAlongPath turns them into a move request to the server, and CheckArrival later judges from
 * the stack's position and the same m_pathState what was achieved, so the steps have to run in
 * that order. The remaining functions are shared step bodies for kinds that reserve a target,
 * stand next to it or walk into a fortification.
 */
#include "ai/Actions/Base/CAiStackAction.h"

#include "Base/Random.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorExitFortification.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/StackEncounters.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
// The first object that stands next to a cell of the path, or the stack the
// path ends at.
const CKelmoraID* FindPathBlocker(const CAiContext& context, const CKelStack& stack,
                                  const CStackMovePath& path)
{
  // An object at the path's end wins over neighbours of its cells. Otherwise the cells are tested
  // in the order GetPoints gives them and the first hit is returned; null means that nothing was
  // found.
  if (path.GetEndObject() != nullptr)
  {
    return path.GetEndObject();
  }
  CStackMovePath::Points points;
  path.GetPoints(&points, true);
  const CKelmoraPlan* plan = GetKelmoraPlan(context.map);
  for (const CPathPoint& point : points)
  {
    if (const CKelmoraID* blocker =
            FindNeighbourObject(context.map, plan, *stack.GetId(), {point.x, point.y}, false, nullptr))
    {
      return blocker;
    }
  }
  return nullptr;
}
}

CAiStackAction::CAiStackAction() = default;

CAiStackAction::~CAiStackAction() = default;

void CAiStackAction::SetPath(CStackMovePath* path)
{
  m_path.reset(path);
}

bool CAiStackAction::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  ComputePath(manager, stack, candidate.targetCell);
  return true;
}

bool CAiStackAction::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  MoveAlongPath(manager.Context(), stack, candidate.targetCell, nullptr, false);
  return true;
}

// A PlanPath or Move that returns false is run again on the next call. When both return true at
// once, an action takes four calls: plan, move, act, and a last one that returns true.
bool CAiStackAction::Advance(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  switch (m_state)
  {
  case kPlan:
  {
    char text[16];
    context.logs->Write("\t%s at pos %d,%d decided to %s at pos %d,%d Priority %d",
                        stack.GetId()->ToString(text), stack.GetPosition()->x, stack.GetPosition()->y,
                        GetClassName(), candidate.targetCell.x, candidate.targetCell.y, candidate.priority);
    if (PlanPath(manager, stack, candidate))
    {
      m_state = kMove;
    }
    return false;
  }
  case kMove:
    if (Move(manager, stack, candidate))
    {
      m_state = kAct;
    }
    return false;
  case kAct:
  {
    // The state changes before Act runs, so an action acts once whatever the outcome. The id is
    // copied first because Act may change the stack and Record needs the id afterwards.
    m_state = kDone;
    const CKelmoraID stackId = *stack.GetId();
    const int outcome = Act(manager, stack, candidate);
    manager.Memory().Record(stackId, candidate.targetId, context.turn, outcome);
    return false;
  }
  default:
    return true;
  }
}

int CAiStackAction::ComputePath(CAiIsometric& manager, const CKelStack& stack, const MapPosition& target)
{
  CAiContext& context = manager.Context();
  m_path.reset();
  // A stack already on the target gets kArrives with a null m_path. MoveAlongPath copes with that,
  // since it returns early for the same position.
  if (*stack.GetPosition() == target)
  {
    m_pathState = kArrives;
    return m_pathState;
  }
  m_pathState = kNotComputed;
  m_path = std::make_unique<CStackMovePath>(context.map, *stack.GetId(), target, false, true, false);
  if (m_path->HasPath())
  {
    // An object at the end of the path overrides both kArrives and kUnderWay. m_interceptCell is
    // set in this case alone, and CheckArrival reads it only under kMeetsStack.
    m_pathState = m_path->EndsAtReachable() ? kArrives : kUnderWay;
    if (m_path->GetEndObject() != nullptr)
    {
      m_pathState = kMeetsStack;
      m_interceptCell = m_path->GetReachableEnd();
    }
    return m_pathState;
  }
  m_pathState = kNoPath;
  const CKelmoraID* blocker = m_path->GetEndObject();
  std::optional<CKelmoraID> found = blocker != nullptr ? std::optional<CKelmoraID>(*blocker) : std::nullopt;
  if (!found)
  {
    // This second path only serves the search for a blocker. It stays in m_path, but m_pathState
    // remains kNoPath, so MoveAlongPath does not walk it.
    m_path = std::make_unique<CStackMovePath>(context.map, *stack.GetId(), target, false, false, false);
    if (m_path->HasPath())
    {
      if (const CKelmoraID* second = FindPathBlocker(context, stack, *m_path))
      {
        found = *second;
      }
    }
  }
  if (found)
  {
    std::string line;
    context.blocking.Add(context.turn, *stack.GetId(), *found, &line);
    context.logs->Write("%s", line.c_str());
  }
  return m_pathState;
}

void CAiStackAction::MoveAlongPath(CAiContext& context, const CKelStack& stack, const MapPosition& target,
                                   const CStackMovePath* path, bool stopShort)
{
  if (m_pathState == kNoPath || *stack.GetPosition() == target)
  {
    return;
  }
  const CStackMovePath* walk = path != nullptr ? path : m_path.get();
  if (walk == nullptr)
  {
    return;
  }
  MapPosition destination = target;
  CServerActions::Path points;
  walk->GetPoints(&points, true);
  if (points.empty())
  {
    return;
  }
  // With points (3,3), (4,4), (5,5) the stack is sent to (4,4) over two points. A path of one
  // point becomes empty, and then no move is requested.
  if (stopShort)
  {
    points.pop_back();
    if (!points.empty())
    {
      destination = {points.back().x, points.back().y};
    }
  }
  if (!points.empty())
  {
    const MapPosition start{points.front().x, points.front().y};
    context.actions->StackMove(context.player, points, *stack.GetId(), start, destination);
  }
}

int CAiStackAction::CheckArrival(const CAiContext& context, const CKelStack& stack, const MapPosition& target,
                                 int mode) const
{
  const MapPosition& at = *stack.GetPosition();
  if (mode == kOnCell && at == target)
  {
    return kArrived;
  }
  if (mode == kNextToCell && IsNeighbourCell(at, target))
  {
    return kArrived;
  }
  if (mode == kAtFortification)
  {
    if (IsFarSideNeighbourCell(at, target))
    {
      return kArrived;
    }
    if (IsStackInsideAt(context, stack, target))
    {
      return m_pathState == kMeetsStack ? kInsideAfterMeeting : kInside;
    }
  }
  // Reached only when no arrival test matched. A stack that was to meet another counts as stopped
  // anywhere but on the intercept cell; on that cell it gets kNothing, as does a path state of
  // kArrives without arrival.
  if (m_pathState == kMeetsStack && at != m_interceptCell)
  {
    return kStopped;
  }
  return m_pathState == kUnderWay ? kOnTheWay : kNothing;
}

// A false result makes the move step run again: one call sends the present stack out, and a later
// one that finds the place empty walks this stack in.
bool CAiStackAction::EnterFortification(CAiContext& context, const CKelStack& stack,
                                        const CKelmoraID& fortificationId)
{
  const CFortification* city = FindObjectAs<CFortification>(context.map, &fortificationId);
  if (city == nullptr)
  {
    return true;
  }
  const MapPosition corner = GetFortificationCorner(fortificationId, context.map);
  // Three calls may try to move the inside stack out; the fourth raises m_exitTries to 4 and gives
  // up.
  const CKelmoraID* insideId = city->GetStackId();
  // An inside stack that cannot walk out would hold the move step for ever.
  if (insideId != nullptr && ++m_exitTries > kMaxExitTries)
  {
    return true;
  }
  if (insideId != nullptr)
  {
    const CKelmoraID inside = *insideId;
    std::vector<MapPosition> offsets(kFarSideOffsets.begin(), kFarSideOffsets.end());
    // Shuffles the exits in place, so that they are not tried in one fixed order.
    for (std::size_t i = offsets.size(); i > 1; --i)
    {
      std::swap(offsets[i - 1], offsets[static_cast<std::size_t>(Random(static_cast<int>(i)))]);
    }
    const CKelStack* insideStack = FindObjectAs<CKelStack>(context.map, &inside);
    for (const MapPosition& offset : offsets)
    {
      const MapPosition cell = Offset(corner, offset);
      if (insideStack == nullptr ||
          !ApplyExitFortification(inside, cell, context.map, CScenarioVisitor::kCheck))
      {
        continue;
      }
      CStackMovePath way(context.map, inside, cell, false, false, false);
      // Planning may have left kNoPath, under which MoveAlongPath refuses to walk, even along a
      // path passed to it.
      m_pathState = kArrives;
      MoveAlongPath(context, *insideStack, cell, &way, false);
      return false;
    }
    // The inside stack could not be moved out: the stack stays outside.
    return true;
  }
  m_path = std::make_unique<CStackMovePath>(context.map, *stack.GetId(), corner, false, true, false);
  // Besides allowing the walk, this replaces a kMeetsStack left from planning, so that
  // CheckArrival gives kInside and not kInsideAfterMeeting.
  m_pathState = kArrives;
  MoveAlongPath(context, stack, corner, nullptr, false);
  return true;
}

bool CAiStackAction::PlanAndReserve(CAiIsometric& manager, const CKelStack& stack,
                                    const CAiCandidate& candidate)
{
  // A stack that is only under way, or would meet another first, leaves the target unreserved.
  if (ComputePath(manager, stack, candidate.targetCell) == kArrives)
  {
    manager.Reserve(candidate.targetId);
  }
  return true;
}

bool CAiStackAction::MoveIntoCity(CAiIsometric& manager, const CKelStack& stack,
                                  const CAiCandidate& candidate)
{
  const CFortification* city = FindObjectAs<CFortification>(manager.Context().map, &candidate.targetId);
  if (city != nullptr && *stack.GetPosition() == *city->GetPosition())
  {
    return true;
  }
  // Only a stack that begins the step beside the far side goes through EnterFortification, which
  // can clear the place. From elsewhere the plain walk is the whole move step, and Act finds out
  // where it led.
  if (IsFarSideNeighbourCell(*stack.GetPosition(), candidate.targetCell))
  {
    return EnterFortification(manager.Context(), stack, candidate.targetId);
  }
  MoveAlongPath(manager.Context(), stack, candidate.targetCell, nullptr, false);
  return true;
}

int CAiStackAction::ArrivedNextTo(CAiIsometric& manager, const CKelStack& stack,
                                  const CAiCandidate& candidate) const
{
  return CheckArrival(manager.Context(), stack, candidate.targetCell, kNextToCell);
}
