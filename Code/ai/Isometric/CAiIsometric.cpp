/*
 * Runs the turn of the player's stacks as a state machine that does a small piece of work per call
 * of Step. Prepare must come first: it refreshes the maps, lists and flags that the evaluators
 * read through the manager. Step then goes through upkeep and defence once and loops over taking a
 * stack, evaluating it, running an action and reviewing it. The current stack, its plan and the
 * move order carry the data between these calls, and Step returns true once the move order is
 * empty.
 */
#include "ai/Isometric/CAiIsometric.h"

#include "Data/Enums/Enumerations.h"
#include "Data/World/CAiAttitudes.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "ai/Actions/Base/AiEvaluators.h"
#include "ai/Actions/Fight/CAiActionAttackCity.h"
#include "ai/Evaluation/DangerLists.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Managers/StackUpkeep.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

namespace
{
// Fortifications the player owns plus crystals on its race's land.
int OwnedShareCount(const IKelmoraObjectMap* map, const CKelmoraID& player)
{
  // Fortifications are counted by owner but crystals by the terrain under them, so a crystal
  // counts for each player whose race has that terrain.
  int count = 0;
  if (const CFortificationList* cities = GetFortificationList(map))
  {
    for (auto it = cities->Begin(); it != cities->End(); ++it)
    {
      const CFortification* city = FindObjectAs<CFortification>(map, &*it);
      if (city != nullptr && city->GetOwnerId() != nullptr && *city->GetOwnerId() == player)
      {
        ++count;
      }
    }
  }
  const LRaceCategory* race = GetPlayerRaceCategory(player, map);
  const CKelCrystalList* crystals = GetCrystalList(map);
  const CKelmoraMap* cells = GetKelmoraMap(map);
  // Without a race, crystals or map the fortifications alone make up the count.
  if (race == nullptr || crystals == nullptr || cells == nullptr)
  {
    return count;
  }
  const LTerrainCategory own = RaceToTerrain(*race);
  for (auto it = crystals->Begin(); it != crystals->End(); ++it)
  {
    const CKelCrystal* crystal = FindObjectAs<CKelCrystal>(map, &*it);
    LTerrainCategory terrain;
    if (crystal != nullptr && crystal->GetPosition() != nullptr &&
        cells->GetTerrain(&terrain, *crystal->GetPosition(), map) && terrain == own)
    {
      ++count;
    }
  }
  return count;
}

// The denominator of the shares: every fortification and crystal on the map, including those that
// belong to nobody.
int ThreatTotal(const IKelmoraObjectMap* map)
{
  const CFortificationList* cities = GetFortificationList(map);
  const CKelCrystalList* crystals = GetCrystalList(map);
  return (cities != nullptr ? static_cast<int>(std::distance(cities->Begin(), cities->End())) : 0) +
         (crystals != nullptr ? crystals->GetCount() : 0);
}
}

std::optional<CKelmoraID> CAiIsometric::PickThreatPlayer(const IKelmoraObjectMap* map)
{
  const CKelPlayerList* players = GetPlayerList(map);
  const int total = ThreatTotal(map);
  // Also guards the division below against a total of 0.
  if (players == nullptr || total == 0)
  {
    return std::nullopt;
  }
  std::optional<CKelmoraID> kept;
  double best = 0.0;
  for (const CKelmoraID& player : *players)
  {
    const double share = static_cast<double>(OwnedShareCount(map, player)) / total;
    // Strictly greater keeps the first of equals, and a player with a share of 0 is never kept.
    if (share > best)
    {
      best = share;
      kept = player;
    }
  }
  // With 20 objects in total, 8 give a share of 0.4 and make a threat, while 7 give 0.35 and do
  // not.
  return best >= kThreatShare ? kept : std::nullopt;
}

void CAiIsometric::Prepare(CAiContext* context)
{
  CAiManage::Prepare(context);
  m_influence.Build(*context);
  RebuildCityDangerList(context->map, context->player, &m_cityDangers);
  RebuildEnemyStackList(context->map, context->player, &m_enemyStacks);
  // The memory and the blocking records outlive the turn and are only purged by turn number;
  // reservations and defence pairs start empty each time.
  m_memory.Purge(context->turn);
  m_reserved.clear();
  ClearDefenceAssignments();
  context->blocking.Purge(context->turn);
  m_threat = PickThreatPlayer(context->map);
  m_leaderStacks = CountFieldStacks(*context);
  // Is handed this manager, so it comes after the refreshes above; otherwise it could meet the
  // lists of the previous turn.
  m_armyMarches = CAiActionAttackCity::ArmyMarches(*this);
  m_mainArmy = StrongestFieldStack(*context);
}

bool CAiIsometric::MayRaid(const CKelmoraID& stack) const
{
  // With no main army known, only the marching flag decides.
  return !m_armyMarches && !(m_mainArmy && *m_mainArmy == stack);
}

bool CAiIsometric::IsThreatPlayer(const CKelmoraID* player) const
{
  return player != nullptr && m_threat && *m_threat == *player;
}

void CAiIsometric::AddDefenceAssignment(const CKelmoraID& stack, const CKelmoraID& fortification)
{
  m_defence.emplace_back(stack, fortification);
}

bool CAiIsometric::HasDefenceAssignment(const CKelmoraID& stack, const CKelmoraID& fortification) const
{
  // Matches the exact pair: a stack assigned to one village has no assignment for another.
  return std::find(m_defence.begin(), m_defence.end(), std::make_pair(stack, fortification)) !=
         m_defence.end();
}

CAiIsometric::Evaluator CAiIsometric::GetEvaluator(int step)
{
  // The range test keeps the table access in bounds; callers must be ready for null.
  return step >= 0 && step < kEvalSteps ? kAiEvaluators[static_cast<std::size_t>(step)] : nullptr;
}

// Returns false while work remains. A stack's take costs one call to take it, 19 to evaluate, at
// least one to run the action and one to review.
bool CAiIsometric::Step()
{
  if (m_context == nullptr)
  {
    return true;
  }
  switch (m_state)
  {
  case kUpkeep:
    StepUpkeep();
    m_state = kDefence;
    return false;
  case kDefence:
    m_defendCities.Run(*this, *m_context);
    m_state = kTakeStack;
    return false;
  case kTakeStack:
    m_state = StepTakeStack() ? kEvaluate : kEnd;
    return false;
  case kEvaluate:
    // StepEvaluate and StepRunAction change the state themselves, because they may need several
    // calls before they are finished.
    StepEvaluate();
    return false;
  case kRunAction:
    StepRunAction();
    return false;
  case kReview:
    StepReview();
    m_state = kTakeStack;
    return false;
  // The end state resets the machine, so that the next turn begins with upkeep again.
  default:
    m_state = kUpkeep;
    return true;
  }
}

bool CAiIsometric::StepUpkeep()
{
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    if (!stack->IsAiIgnored())
    {
      StackUpkeep(*m_context, *stack);
    }
  }
  // Built after the upkeep loop, so the keys describe the stacks as upkeep left them.
  m_moveOrder.Build(*m_context);
  const CAiAttitudes* attitudes = m_context->Attitudes();
  // Without attitudes the percentage is 0.
  const int percent = attitudes != nullptr ? attitudes->GetBudget(AiBudget::Isolated).Get() : 0;
  m_budget = ComputeBudget(*m_context, percent, "Isometric budget");
  m_plan.SetBudget(m_budget);
  return true;
}

bool CAiIsometric::StepTakeStack()
{
  CKelStack* stack = m_moveOrder.Next(*m_context);
  if (stack == nullptr)
  {
    return false;
  }
  m_current = *stack->GetId();
  // Drops the candidates of the previous take before the evaluators add new ones for this stack.
  m_plan.Reset(m_current);
  return true;
}

void CAiIsometric::StepEvaluate()
{
  // Looked up again on every call, since only the id is kept between steps. If the stack is gone,
  // the steps still count up and the state still advances.
  CKelStack* stack = FindObjectAs<CKelStack>(m_context->map, &m_current);
  const int step = m_evalStep;
  // Step 0 is held back until the eighth take of the stack; the other steps run on every take.
  if (stack != nullptr && (step != 0 || m_moveOrder.GetMoveCounter(m_current) == kCloseInTake))
  {
    if (Evaluator evaluate = GetEvaluator(step))
    {
      evaluate(*this, *stack, m_plan);
    }
  }
  // After step 18 the counter wraps to 0 for the next stack.
  if (step == kEvalSteps - 1)
  {
    m_evalStep = 0;
    m_state = kRunAction;
  }
  else
  {
    m_evalStep = step + 1;
  }
}

void CAiIsometric::StepRunAction()
{
  // A false result keeps the state, so the next call runs the top candidate again. An empty plan
  // goes straight to the review.
  if (m_plan.IsEmpty() || m_plan.RunTopCandidate(*this))
  {
    m_state = kReview;
  }
}

void CAiIsometric::StepReview()
{
  const CKelStack* stack = FindObjectAs<CKelStack>(m_context->map, &m_current);
  if (stack == nullptr)
  {
    // The dead entry may stay in the move order, because Next drops entries whose stack no longer
    // exists.
    return;
  }
  // Leaving the entry in place keeps it at the front, so the same stack is normally taken again
  // next. The ninth take is the last even when movement is left, which bounds the loop.
  if (stack->GetMovement() > 0 && !m_memory.HasOutcome7(m_current) &&
      m_moveOrder.GetMoveCounter(m_current) < kMaxTakes)
  {
    return;
  }
  m_moveOrder.Remove(m_current);
}
