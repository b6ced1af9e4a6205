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
#include "Scenario/Stacks/CKelUnitGroupStack.h"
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
#include <string>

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
// A spare company (not the main army, and no company marching on a
// capital) raids the nearest village within reach of the lord whose
// capital lies nearest, when it would surely take it: that village weighs
// half again as much as a neutral one and its distance a third as much,
// so that it draws the company before far neutral ones. Once the army
// marches, every company keeps to the siege.
constexpr double kRaidReach = 50.0;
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
// and the village within reach. Below the average level, as it besieges no
// capital, a computer player raids no village either: the easy level is
// the first chapters' and a newcomer's.
const CFortification* RaidTarget(const CAiIsometric& manager, const CKelStack& stack)
{
  if (!Besieges(manager.Context().map) || !manager.MayRaid(*stack.GetId()))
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

// Logs what a march on a foe's capital sets against it: its defence and
// each fighting stack's strength at its distance, the marching stack first.
void LogSiege(CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& cityId)
{
  const IKelmoraObjectMap* map = manager.Context().map;
  const CFortification* city = FindObjectAs<CFortification>(map, &cityId);
  if (city == nullptr || !IsFoesCapital(*city) || !Besieges(map))
  {
    return;
  }
  const SiegeForces forces = GatherSiege(map, *stack.GetId(), cityId, kSiegeMarchReach);
  std::string line;
  for (const SiegeForces::Attack& attack : forces.attacks)
  {
    line += " " + std::to_string(static_cast<int>(attack.strength)) + "@" + std::to_string(attack.distance);
  }
  manager.Context().logs->Write("\t\tsiege of a capital of defence %d:%s", static_cast<int>(forces.defence),
                                line.c_str());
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
  LogSiege(manager, stack, candidate.targetId);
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

bool CAiActionAttackCity::WouldStrike(const CAiContext& context, const CKelStack& stack,
                                      const CAiCandidate& candidate)
{
  if (CityAttackChance(context.map, *stack.GetId(), candidate.targetId) >= kAttackRule)
  {
    return true;
  }
  // Before a capital too strong for it the stack waits for the others.
  const CFortification* city = FindObjectAs<CFortification>(context.map, &candidate.targetId);
  return city != nullptr && SiegeChanceOf(context.map, stack, *city, kSiegeStrikeReach) >= kAttackRule;
}

int CAiActionAttackCity::Act(CAiIsometric& manager, CKelStack& stack, CAiCandidate& candidate)
{
  CAiContext& context = manager.Context();
  const int outcome = CheckArrival(context, stack, candidate.targetCell, kAtFortification);
  if (outcome == kArrived && stack.IsLeaderAlive(context.map))
  {
    if (!WouldStrike(context, stack, candidate))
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
