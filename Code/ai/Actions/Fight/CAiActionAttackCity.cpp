#include "ai/Actions/Fight/CAiActionAttackCity.h"
#include "Scenario/Units/CKelUnit.h"

#include "Base/CCurrency.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Server/Rules/CStackMovePath.h"
#include "ai/Actions/Base/AiScoreTerms.h"
#include "ai/Actions/Base/AiSpellHelp.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Actions/Base/CAiStackPlan.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Helpers/AiActionHelpers.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Managers/CAiHealRevive.h"
#include "ai/Player/CAiContext.h"

#include <algorithm>

namespace
{
constexpr double kAttackCityEmptyReach = 10.0;
// The chance an attack on a city needs.
constexpr double kAttackRule = 0.6;
// A foe's capital too strong for any one stack is besieged by all of the
// player's fighting stacks together: they march on it when all of them
// would take it, and the first to stand before it attacks once those
// within a few cells of it would take it one after the other.
constexpr int kSiegeMarchReach = 1000;
constexpr int kSiegeStrikeReach = 7;
// From turn 21 a stack before a foe's capital strikes alone on a chance of
// its own of 0.9; else it stops on the cell before the capital's garrison
// and waits until the chances of the stacks gathered there add up to 1.5,
// then all of them strike that turn. Before, lone storms test the capital.
constexpr int kGatherFromTurn = 21;
constexpr double kOwnStrike = 0.9;
constexpr double kGatheredStrike = 1.5;
// A spare company (not the main army, and no company marching on a
// capital) raids the nearest village within reach of the lord whose
// capital lies nearest, when it would surely take it: that village weighs
// half again as much as a neutral one and its distance a third as much,
// so that it draws the company before far neutral ones. Once the army
// marches, every company keeps to the siege.
constexpr double kRaidReach = 30.0;
constexpr double kRaidChance = 0.9;
constexpr double kRaidWeight = 1.5;
constexpr double kRaidDistanceWeight = 1.0;
constexpr double kDistanceWeight = 3.0;

bool IsFoesCapital(const CFortification& city)
{
  return city.GetOwnerId() != nullptr && dynamic_cast<const CCapital*>(&city) != nullptr;
}

// Below the average level a computer player attacks only what one stack
// would take.
bool Besieges(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr && !(info->GetGameDifficulty() == LDifficultyLevel::L_EASY);
}

// The chance the player's stacks take the foe's capital one after another,
// those within reach of it counted with the stack; 0 for any other city or
// below the average level.
double SiegeChanceOf(const IKelmoraObjectMap* map, const CKelStack& stack, const CFortification& city,
                     int reach)
{
  return IsFoesCapital(city) && Besieges(map) ? SiegeChance(map, *stack.GetId(), *city.GetId(), reach) : 0.0;
}

// The stack stands on the cell before the path's last one.
bool StandsBeforeTheEnd(const CKelStack& stack, const CStackMovePath& path)
{
  CStackMovePath::Points points;
  path.GetPoints(&points, true);
  return points.size() < 2 ||
         MapPosition{points[points.size() - 2].x, points[points.size() - 2].y} == *stack.GetPosition();
}

// The chances of the player's fighting stacks within the strike's reach of
// the foe's capital added up: each attack leaves its defenders weaker for
// the next. 0 for any other city or below the average level.
double GatheredChance(const IKelmoraObjectMap* map, const CKelStack& stack, const CFortification& city)
{
  if (!IsFoesCapital(city) || !Besieges(map))
  {
    return 0.0;
  }
  const MapPosition corner = GetFortificationCorner(*city.GetId(), map);
  double chance = 0.0;
  for (const CKelmoraID& id : *GetStackList(map))
  {
    const CKelStack* other = FindObjectAs<CKelStack>(map, &id);
    if (other != nullptr && other->GetOwnerId() != nullptr && *other->GetOwnerId() == *stack.GetOwnerId() &&
        other->IsLeaderAlive(map) && HasDamageDealer(map, id) &&
        CellDistance(StackCellForDistance(map, id), corner) <= kSiegeStrikeReach)
    {
      chance += CityAttackChance(map, id, *city.GetId());
    }
  }
  return chance;
}

bool IsForeignVillage(const CAiIsometric& manager, const CFortification& city)
{
  const CKelmoraID* owner = city.GetOwnerId();
  return owner != nullptr && !(*owner == manager.Context().player) && !IsFoesCapital(city) &&
         IsHostileOwner(manager, owner);
}

// The lord whose capital lies nearest the player's own.
const CKelmoraID* NeighbourLord(const CAiIsometric& manager)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const CCapital* home = GetPlayerCapital(manager.Context().player, map);
  const CKelmoraID* nearest = nullptr;
  double best = 0.0;
  for (const CFortification* city : AllFortifications(map))
  {
    if (home == nullptr || !IsFoesCapital(*city) || !IsHostileOwner(manager, city->GetOwnerId()) ||
        *city->GetOwnerId() == manager.Context().player)
    {
      continue;
    }
    const double distance = AiDistance(*home->GetPosition(), *city->GetPosition());
    if (nearest == nullptr || distance < best)
    {
      nearest = city->GetOwnerId();
      best = distance;
    }
  }
  return nearest;
}

// The village of another lord nearest the stack, when the stack is spare
// and the village within reach.
const CFortification* RaidTarget(const CAiIsometric& manager, const CKelStack& stack)
{
  if (!manager.MayRaid(*stack.GetId()))
  {
    return nullptr;
  }
  const CKelmoraID* neighbour = NeighbourLord(manager);
  if (neighbour == nullptr)
  {
    return nullptr;
  }
  const CFortification* nearest = nullptr;
  double best = kRaidReach;
  const MapPosition place = StackPlace(manager, stack);
  for (const CFortification* city : AllFortifications(manager.Context().map))
  {
    const double distance = AiDistance(place, GetFortificationCorner(*city->GetId(), manager.Context().map));
    if (IsForeignVillage(manager, *city) && *city->GetOwnerId() == *neighbour && distance <= best)
    {
      nearest = city;
      best = distance;
    }
  }
  return nearest;
}

// The interest the city draws before distance and chance.
double BaseInterest(const CAiIsometric& manager, const CFortification& city, bool raid)
{
  if (raid)
  {
    return kRaidWeight *
           std::max(Interest(manager, AiInterest::Cities), Interest(manager, AiInterest::PlayerCities));
  }
  return Interest(manager, city.GetOwnerId() == nullptr ? AiInterest::Cities : AiInterest::PlayerCities);
}

bool HasLivingGarrison(const IKelmoraObjectMap* map, const CFortification& city)
{
  const CKelUnitGroupFortification* garrison = city.GetGroup();
  for (int i = 0; garrison != nullptr && i < garrison->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, garrison->GetUnitId(i));
    if (unit != nullptr && unit->IsAlive())
    {
      return true;
    }
  }
  return false;
}

int ScoreAttackCity(CAiIsometric& manager, const CKelStack& stack, const CFortification& city,
                    const CFortification* raidTarget)
{
  const CAiContext& context = manager.Context();
  const CKelmoraID* owner = city.GetOwnerId();
  if ((owner != nullptr && *owner == context.player) || !IsHostileOwner(manager, owner))
  {
    return CAiStackPlan::kRejected;
  }
  const MapPosition corner = GetFortificationCorner(*city.GetId(), context.map);
  const double distance = AiDistance(StackPlace(manager, stack), corner);
  double chance = CityAttackChance(context.map, *stack.GetId(), *city.GetId());
  const bool raid = raidTarget == &city && chance > kRaidChance;
  const double base = BaseInterest(manager, city, raid);
  if (base <= 0.0)
  {
    return CAiStackPlan::kRejected;
  }
  double score = WithObjective(manager, base, &city);
  const int influence = manager.Influence().MaxInfluenceOver(city);
  if (influence > 0)
  {
    score = influence + 2 * score;
  }
  score -= (raid ? kRaidDistanceWeight : kDistanceWeight) * distance;
  if (city.GetStackId() == nullptr && !HasLivingGarrison(context.map, city) &&
      distance < kAttackCityEmptyReach)
  {
    score *= 2;
  }
  if (chance < kAttackRule)
  {
    // Marching to a siege: the distance weighs less, since every stack goes.
    chance = SiegeChanceOf(context.map, stack, city, kSiegeMarchReach);
    if (chance < kAttackRule)
    {
      return CAiStackPlan::kRejected;
    }
    score += 2 * distance;
  }
  score *= chance;
  if (chance > 0.9)
  {
    score *= 1.5;
  }
  if (manager.IsReserved(*city.GetId()))
  {
    score *= 0.5;
  }
  const int now = OutcomeNow(manager, stack, *city.GetId());
  if (now == CAiStackAction::kNothing)
  {
    return CAiStackPlan::kRejected;
  }
  score *= now == CAiStackAction::kStopped                   ? 0.5
           : now == CAiStackAction::kArrived && chance > 0.9 ? 1.5
                                                             : 1.0;
  const int before = OutcomeBefore(manager, stack, *city.GetId());
  score *= before == CAiStackAction::kStopped                   ? 0.5
           : before == CAiStackAction::kArrived && chance > 0.9 ? 1.5
           : before == CAiStackAction::kOnTheWay                ? 1.25
                                                                : 1.0;
  return ToPriority(score);
}
}

bool CAiActionAttackCity::ArmyMarches(const CAiIsometric& manager)
{
  const CAiContext& context = manager.Context();
  for (const CFortification* city : AllFortifications(context.map))
  {
    if (!IsFoesCapital(*city) || !IsHostileOwner(manager, city->GetOwnerId()))
    {
      continue;
    }
    for (const CKelStack* stack : OwnStacks(context))
    {
      const CAiActionMemory& memory = manager.Memory();
      if (memory.Lookup(*stack->GetId(), *city->GetId(), context.turn) != CAiActionMemory::kNothing ||
          memory.LookupPrevious(*stack->GetId(), *city->GetId(), context.turn) != CAiActionMemory::kNothing)
      {
        return true;
      }
    }
  }
  return false;
}

void CAiActionAttackCity::Evaluate(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  if (!stack.IsLeaderAlive(map) || StackLeaderIsRodPlanter(map, stack) ||
      !LeaderIs(map, stack, LUnitCategory::L_LEADER) || !HasDamageDealer(map, *stack.GetId()))
  {
    return;
  }
  const CFortification* raidTarget = RaidTarget(manager, stack);
  for (const CFortification* city : AllFortifications(map))
  {
    plan.AddCandidate(new CAiActionAttackCity, *city->GetId(), GetFortificationCorner(*city->GetId(), map),
                      ScoreAttackCity(manager, stack, *city, raidTarget));
  }
}

bool CAiActionAttackCity::PlanPath(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  if (ComputePath(manager, stack, candidate.targetCell) == kNoPath)
  {
    return true;
  }
  const double chance = CityAttackChance(manager.Context().map, *stack.GetId(), candidate.targetId);
  LogWinningChance(manager, chance);
  if (chance > 0.9 && GetPathState() == kArrives)
  {
    manager.Reserve(candidate.targetId);
  }
  if (chance <= 0.9)
  {
    std::vector<const LSpellCategory*> categories{&LSpellCategory::L_HEAL};
    if (GetPathState() != kUnderWay)
    {
      categories.push_back(&LSpellCategory::L_BOOST);
    }
    TryHelpingSpells(manager, stack, candidate.targetCell, categories, candidate.budget, true);
  }
  return true;
}

bool CAiActionAttackCity::WouldStrike(CAiIsometric& manager, const CKelStack& stack,
                                      const CAiCandidate& candidate)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const CFortification* city = FindObjectAs<CFortification>(map, &candidate.targetId);
  if (city == nullptr || CityAttackChance(map, *stack.GetId(), candidate.targetId) >=
                             (IsFoesCapital(*city) ? kOwnStrike : kAttackRule))
  {
    return true;
  }
  // Before a capital too strong for it the stack waits for the others; once
  // those gathered would take it, all of them strike this turn.
  if (manager.IsStormed(candidate.targetId))
  {
    return true;
  }
  if (GatheredChance(map, stack, *city) < kGatheredStrike)
  {
    return false;
  }
  manager.Storm(candidate.targetId);
  return true;
}

bool CAiActionAttackCity::MeetsGarrisonNow(const CAiContext& context, const CAiCandidate& candidate) const
{
  const CFortification* city = FindObjectAs<CFortification>(context.map, &candidate.targetId);
  const CStackMovePath* path = GetPath();
  if (city == nullptr || !IsFoesCapital(*city) || path == nullptr || !path->EndsAtReachable())
  {
    return false;
  }
  if (GetPathState() == kArrives)
  {
    return true;
  }
  const CKelmoraID* met = path->GetEndObject();
  return GetPathState() == kMeetsStack && met != nullptr && city->GetStackId() != nullptr &&
         *met == *city->GetStackId();
}

bool CAiActionAttackCity::Move(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  // A capital's lord stands inside it, so the walk onto it starts the
  // battle: the stack stops before it and waits for the siege to gather.
  const bool waits = context.turn >= kGatherFromTurn && MeetsGarrisonNow(context, candidate) &&
                     !WouldStrike(manager, stack, candidate);
  if (waits && StandsBeforeTheEnd(stack, *GetPath()))
  {
    return true;
  }
  MoveAlongPath(context, stack, candidate.targetCell, nullptr, waits);
  return true;
}

int CAiActionAttackCity::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  if (outcome == kArrived && stack.IsLeaderAlive(context.map))
  {
    if (!WouldStrike(manager, stack, candidate))
    {
      // Waits before the capital for the others: its turn is over.
      return kCompleted;
    }
    RequestStackBattle(context, stack, candidate);
  }
  if (outcome == kInside || outcome == kInsideAfterMeeting)
  {
    const CCurrency before = PlayerBank(context);
    HealReviveGroup(context, *stack.GetId(), stack.GetGroup());
    SpendBankLoss(manager, before, candidate.budget);
    return kCompleted;
  }
  return outcome;
}
