/*
 * Picks foreign stacks to fight by weighing the chance to win against interest, influence and
 * distance. Evaluate gathers the strength and nearby support of each visible hostile stack into an
 * AttackStackTarget, and the scorer turns that into a priority or a rejection. PlanPath works out
 * the chance again for the chosen target, then reserves it or seeks help from spells, and Act
 * settles the arrival. The reservations feed back into scoring, where a reserved target counts
 * half.
 */
#include "ai/Actions/Fight/CAiActionAttackStack.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/AiSpellHelp.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Evaluation/Strength.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Helpers/AiStackMeasures.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Player/CAiContext.h"

#include <cstdlib>

namespace
{
// Applied to x and y separately, so the reach is a square: an offset of (9, 9) counts, one of (10,
// 0) does not.
constexpr int kAttackStackSupportReach = 9;
// Below this chance a lord's stack is left alone unless it blocks the way:
// a stack that is weaker than its target loses its leader and its soldiers
// for nothing (a lone scout attacked companies at one chance in eight).
constexpr double kLeastChanceAgainstALord = 0.5;

// What the scorer knows of a target stack.
struct AttackStackTarget
{
  const CKelStack* stack = nullptr;
  // 0 without owner, 1 owned and led by a summon, 2 owned otherwise.
  int kind = 0;
  MapPosition cell;
  double strength = 0.0;
  // Summed strength of the target's neighbours as SupportOf finds it, 0 when none of them is
  // stronger than the target.
  double support = 0.0;
};

// The ownership test comes first, so a summoned stack without owner is still kind 0. Callers rely
// on kinds 1 and 2 having an owner id that is not null.
int AttackStackKind(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  if (stack.GetOwnerId() == nullptr)
  {
    return 0;
  }
  return StackLeaderKind(map, stack) == AiLeaderKind::Summoned ? 1 : 2;
}

int UnitCount(const IKelmoraObjectMap* map, const CKelStack& stack)
{
  return stack.GetGroup() != nullptr ? stack.GetGroup()->GetUnitCount(map) : 0;
}

// The owned, unsummoned stacks close by, counted when the strongest of
// them is stronger than the target.
double SupportOf(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelStack& target,
                 double targetStrength, int against)
{
  double sum = 0.0;
  double strongest = 0.0;
  // The order of the tests matters: a stack past the kind test has an owner, so its owner id can
  // be dereferenced in the next one.
  for (const CKelStack* other : AllStacks(map))
  {
    // The computer player's own stacks never stand by its target.
    if (other == &target || AttackStackKind(map, *other) != 2 || *other->GetOwnerId() == player ||
        std::abs(other->GetPosition()->x - target.GetPosition()->x) > kAttackStackSupportReach ||
        std::abs(other->GetPosition()->y - target.GetPosition()->y) > kAttackStackSupportReach)
    {
      continue;
    }
    const double strength = FightingStrength(map, *other->GetId(), other->GetGroup(), against, false);
    sum += strength;
    strongest = std::max(strongest, strength);
  }
  // The strongest neighbour decides whether the sum counts at all. For a target of strength 100,
  // neighbours of 60 and 120 give 180, while 60 and 90 give 0 although they add up to 150.
  return strongest > targetStrength ? sum : 0.0;
}

int ScoreAttackStack(CAiIsometric& manager, const CKelStack& stack, const AttackStackTarget& target)
{
  const CAiContext& context = manager.Context();
  const CKelmoraID& targetId = *target.stack->GetId();
  const int now = OutcomeNow(manager, stack, targetId);
  if (now == CAiStackAction::kNothing)
  {
    return CAiStackPlan::kRejected;
  }
  // Influence is added after WithObjective, so the objective acts on the interest alone.
  const double base = WithObjective(manager, Interest(manager, AiInterest::Stacks), target.stack) +
                      manager.Influence().GetInfluence(target.cell);
  // The target's unit count is held between 1 and 6, so a target without a group still counts as
  // one unit.
  const double own = FightingStrength(context.map, *stack.GetId(), stack.GetGroup(),
                                      std::clamp(UnitCount(context.map, *target.stack), 1, 6), true);
  const double chance =
      CombineChance(own, target.strength, target.support,
                    HasUnitImmuneToAllSources(context.map, target.stack->GetGroup(), stack.GetGroup()));
  const double distance = AiDistance(StackPlace(manager, stack), target.cell);
  // The chance scales what is left after the distance: base 90, distance 10 and chance 0.8 give
  // 0.8 * (90 - 30) = 48.
  double score = chance * (base - 3 * distance);
  if (target.kind == 0)
  {
    // Stacks without owner need a better chance than owned ones, 0.7 against 0.5, and blocking the
    // way does not lift this limit.
    if (chance < 0.7)
    {
      return CAiStackPlan::kRejected;
    }
    score *= 0.9;
    if (HasBagNear(context.map, target.cell))
    {
      // With the 0.9 above, a bag nearby and a chance over 0.9 make 1.125 in all; at a lower
      // chance the bag adds nothing.
      score *= chance > 0.9 ? 1.25 : 1.0;
    }
    else if (chance == 1.0 && manager.GetLeaderStackCount() > 1)
    {
      // A certain win with no bag nearby ends at 0.9 * 0.75 = 0.675 when the player has several
      // leader stacks.
      score *= 0.75;
    }
  }
  else if (chance < kLeastChanceAgainstALord && !context.blocking.GetCount(targetId))
  {
    return CAiStackPlan::kRejected;
  }
  else if (chance >= 0.7)
  {
    // Closeness pays most here: at a chance of 0.7 or more the score doubles up to distance 7 and
    // gains a tenth beyond it. Between 0.5 and 0.7 it stays as it is.
    score *= distance > 7 ? 1.1 : 2.0;
  }
  if (manager.IsThreatPlayer(target.stack->GetOwnerId()))
  {
    score *= 1.5;
  }
  if (context.blocking.GetCount(targetId))
  {
    // The blocker that First() names outweighs the other blockers.
    score *= context.blocking.First() == targetId ? 1.4 : 1.15;
  }
  else if (target.kind == 1)
  {
    // An owned stack led by a summon is a target only while it blocks the way, however good the
    // chance.
    return CAiStackPlan::kRejected;
  }
  if (target.kind != 0 && target.stack->GetInsideId() != nullptr)
  {
    score *= 0.75;
  }
  if (manager.IsReserved(targetId))
  {
    score *= 0.5;
  }
  if (now == CAiStackAction::kStopped)
  {
    score *= 0.5;
  }
  const int before = OutcomeBefore(manager, stack, targetId);
  // Having been on the way to this target before raises its score, which keeps a stack from
  // switching targets lightly. Stopped both now and before leaves 0.5 * 0.5 = 0.25 of the score.
  score *= before == CAiStackAction::kStopped ? 0.5 : before == CAiStackAction::kOnTheWay ? 1.25 : 1.0;
  return ToPriority(score);
}
}

void CAiActionAttackStack::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const CAiContext& context = manager.Context();
  const IKelmoraObjectMap* map = context.map;
  const AiLeaderKind leader = StackLeaderKind(map, stack);
  // Summoned, noble and rod planter leaders are turned away here, as is a group without a damage
  // dealer.
  if (!stack.IsLeaderAlive(map) || leader == AiLeaderKind::Summoned || leader == AiLeaderKind::Noble ||
      leader == AiLeaderKind::RodPlanter || !HasDamageDealer(map, *stack.GetId()))
  {
    return;
  }
  const int own = UnitCount(map, stack);
  for (const CKelStack* other : AllStacks(map))
  {
    const CKelmoraID* owner = other->GetOwnerId();
    if ((owner != nullptr && *owner == context.player) || other->IsInvisible() ||
        !IsHostileOwner(manager, owner))
    {
      continue;
    }
    AttackStackTarget target;
    target.stack = other;
    target.kind = AttackStackKind(map, *other);
    target.cell = StackCellForDistance(map, *other->GetId());
    // Target and supporters are both measured against this stack's unit count, so SupportOf
    // compares like with like.
    target.strength = FightingStrength(map, *other->GetId(), other->GetGroup(), own, false);
    target.support = SupportOf(map, context.player, *other, target.strength, own);
    plan.AddCandidate(new CAiActionAttackStack, *other->GetId(), target.cell,
                      ScoreAttackStack(manager, stack, target));
  }
}

bool CAiActionAttackStack::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  if (ComputePath(manager, stack, candidate.targetCell) == kNoPath)
  {
    return true;
  }
  CAiContext& context = manager.Context();
  const CKelStack* target = FindObjectAs<CKelStack>(context.map, &candidate.targetId);
  if (target == nullptr)
  {
    return true;
  }
  // The decisions below use this BattleChance result, not the chance from scoring, so the two may
  // differ.
  const double chance = BattleChance(context.map, context.player, *stack.GetId(), stack.GetGroup(),
                                     candidate.targetId, target->GetGroup(), candidate.targetCell, false);
  LogWinningChance(manager, chance);
  // Reserving needs both a chance over 0.9 and a path that arrives; a stack still under way leaves
  // the target at full score for others.
  if (chance > 0.9 && GetPathState() == kArrives)
  {
    manager.Reserve(candidate.targetId);
  }
  if (chance < 0.9)
  {
    std::vector<const LSpellCategory*> categories{&LSpellCategory::L_ATTACK, &LSpellCategory::L_HEAL};
    // Lowering and boosting spells join the list only when the path is not merely under way;
    // attack and heal spells are tried either way.
    if (GetPathState() != kUnderWay)
    {
      categories.push_back(&LSpellCategory::L_LOWER);
      categories.push_back(&LSpellCategory::L_BOOST);
    }
    TryHelpingSpells(manager, stack, candidate.targetCell, categories, candidate.budget, false);
  }
  return true;
}

int CAiActionAttackStack::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  return ArrivedNextTo(manager, stack, candidate);
}
