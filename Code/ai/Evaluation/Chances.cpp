/*
 * Turns the strengths of groups into chances between 0 and 1 that a fight or a siege is won. Group
 * strengths come from FightingStrength, and a chance is half the ratio of attack to defence,
 * capped at 1, so equal forces stand at 0.5 and double strength gives 1. BattleChance weighs two
 * groups and can add the stacks around the target cell, while the city estimates share CityDefence
 * and measure distances to the city's far corner. Nothing is kept between calls; the object map is
 * read afresh, and the city chances are 0 when the stack or the city is not found.
 */
#include "ai/Evaluation/Chances.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/Strength.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// Half the side of the square NearbyEnemyStrength scans: it reaches 10 cells back but 9 ahead, as
// the upper bound is left out.
constexpr int kNeighbourhood = 10;
// The limit is exclusive: a stack 11 cells away has the city's helpers counted against it, one at
// exactly 10 does not.
constexpr int kFarFromCity = 10;
constexpr int kCityHelpers = 8;

// A null group, an id without a unit and a dead unit are all passed over, so callers need no tests
// of their own. The visitor cannot end the walk, which is why callers gather their answer in a
// flag that stays set.
template <class Visit>
void ForEachLivingUnit(const IKelmoraObjectMap* map, const CKelUnitGroup* group, Visit visit)
{
  for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, group->GetUnitId(i));
    if (unit != nullptr && unit->IsAlive())
    {
      visit(*unit);
    }
  }
}

// The last cell the city covers on both axes, hence the minus 1: a 4 x 4 city at (10, 20) gives
// (13, 23). An unknown city gives a default position.
MapPosition FarCorner(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId)
{
  const CFortification* city = FindObjectAs<CFortification>(map, &fortificationId);
  if (city == nullptr)
  {
    return {};
  }
  return {city->GetPosition()->x + city->GetSize()->width - 1,
          city->GetPosition()->y + city->GetSize()->height - 1};
}
}

double CombineChance(double attack, double defence, double neighbours, bool hopeless)
{
  if (hopeless)
  {
    return 0.0;
  }
  // Neighbours add to a defence worth at least half the attack; against a weaker one only the
  // larger of the two counts. With attack 100 and neighbours 40, a defence of 60 makes 100 and a
  // chance of 0.5, while a defence of 30 makes 40 and the chance is capped at 1.
  const double against = defence >= 0.5 * attack ? defence + neighbours : std::max(defence, neighbours);
  // With nothing standing against the attack the chance is 1, whatever the attack is worth; the
  // test also keeps the division from a zero.
  return against > 0.0 ? std::min(attack / against * 0.5, 1.0) : 1.0;
}

// Each side's strength is taken with the other side's unit count as multiplier, so an attack on
// all units is worth more against a larger group. City protection counts for the target but not
// for the attacker.
double BattleChance(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& attackerId,
                    const CKelUnitGroup* attackerGroup, const CKelmoraID& targetId,
                    const CKelUnitGroup* targetGroup, const MapPosition& cell, bool withNeighbours)
{
  const int attackers = attackerGroup != nullptr ? attackerGroup->GetUnitCount(map) : 0;
  const int targets = targetGroup != nullptr ? targetGroup->GetUnitCount(map) : 0;
  const double attack = FightingStrength(map, attackerId, attackerGroup, targets, true);
  const double defence = FightingStrength(map, targetId, targetGroup, attackers, false);
  const double neighbours =
      withNeighbours ? NearbyEnemyStrength(map, player, targetId, cell, attackers) : 0.0;
  return CombineChance(attack, defence, neighbours,
                       HasUnitImmuneToAllSources(map, targetGroup, attackerGroup));
}

// Garrison and inside stack are rated as two separate groups and then added, so neither multiplies
// the other's strength.
double CityDefence(const IKelmoraObjectMap* map, const CFortification& city, int attackers,
                   int* defenderCount)
{
  double defence = FightingStrength(map, *city.GetId(), city.GetGroup(), attackers, false);
  const CKelUnitGroup* defenders = city.GetGroup();
  if (const CKelStack* inside = FindObjectAs<CKelStack>(map, city.GetStackId()))
  {
    defence += FightingStrength(map, *inside->GetId(), inside->GetGroup(), attackers, false);
    // The stack inside replaces the garrison as the group the attackers meet first, so its unit
    // count is the one reported, even though both add to the defence.
    defenders = inside->GetGroup();
  }
  *defenderCount = defenders != nullptr ? defenders->GetUnitCount(map) : 0;
  return defence;
}

SiegeForces GatherSiege(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                        const CKelmoraID& fortificationId, int reach)
{
  SiegeForces forces;
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CFortification* city = FindObjectAs<CFortification>(map, &fortificationId);
  if (stack == nullptr || city == nullptr || stack->GetOwnerId() == nullptr)
  {
    return forces;
  }
  int defenderCount = 0;
  // The defence must come first, because it also yields the defender count that the attackers'
  // strengths below are computed with.
  forces.defence = CityDefence(map, *city, stack->GetGroup()->GetUnitCount(map), &defenderCount);
  const MapPosition corner = FarCorner(map, fortificationId);
  // The leading stack enters without the tests the others must pass: neither reach, leader nor
  // damage is asked of it.
  forces.attacks.push_back({FightingStrength(map, stackId, stack->GetGroup(), defenderCount, false),
                            CellDistance(StackCellForDistance(map, stackId), corner)});
  for (const CKelmoraID& id : *GetStackList(map))
  {
    const CKelStack* other = FindObjectAs<CKelStack>(map, &id);
    // The leading stack is already in the list, so its own id is skipped here to keep it from
    // counting twice. The others need the same owner, a living leader and a unit that can do
    // damage.
    if (other == nullptr || id == stackId || other->GetOwnerId() == nullptr ||
        !(*other->GetOwnerId() == *stack->GetOwnerId()) || !other->IsLeaderAlive(map) ||
        !HasDamageDealer(map, id))
    {
      continue;
    }
    const int distance = CellDistance(StackCellForDistance(map, id), corner);
    if (distance <= reach)
    {
      forces.attacks.push_back(
          {FightingStrength(map, id, other->GetGroup(), defenderCount, false), distance});
    }
  }
  return forces;
}

double SiegeForcesChance(const SiegeForces& forces)
{
  // The companies storm one after another, each alone against what the
  // ones before left of the defence; a weak company dies having done
  // little, so the strengths add up by their squares: after attacks a1..an
  // the defence d keeps sqrt(max(0, d^2 - (a1^2 + ... + an^2))). Several
  // weak companies are worth a strong one only when their squares are.
  if (forces.attacks.empty())
  {
    return 0.0;
  }
  // Strengths 30 and 40 combine to sqrt(900 + 1600) = 50, not 70; against a defence of 50 that is
  // a chance of 0.5.
  double squares = 0.0;
  for (const SiegeForces::Attack& attack : forces.attacks)
  {
    squares += attack.strength * attack.strength;
  }
  return forces.defence > 0.0 ? std::min(std::sqrt(squares) / forces.defence * 0.5, 1.0) : 1.0;
}

double SiegeChance(const IKelmoraObjectMap* map, const CKelmoraID& stackId, const CKelmoraID& fortificationId,
                   int reach)
{
  return SiegeForcesChance(GatherSiege(map, stackId, fortificationId, reach));
}

// Unlike SiegeChance, this rates the one stack alone and adds no other stacks of its owner.
double CityAttackChance(const IKelmoraObjectMap* map, const CKelmoraID& stackId,
                        const CKelmoraID& fortificationId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  const CFortification* city = FindObjectAs<CFortification>(map, &fortificationId);
  if (stack == nullptr || city == nullptr)
  {
    return 0.0;
  }
  const int count = stack->GetGroup()->GetUnitCount(map);
  int defenderCount = 0;
  double defence = CityDefence(map, *city, count, &defenderCount);
  const double own = FightingStrength(map, stackId, stack->GetGroup(), defenderCount, false);
  const MapPosition corner = FarCorner(map, fortificationId);
  // Only a distant stack meets the helpers: the city owner's stacks that are in no city and within
  // 8 cells of the far corner. As the attacker is more than 10 cells off here, it can never be
  // taken for a helper itself.
  if (CellDistance(StackCellForDistance(map, stackId), corner) > kFarFromCity &&
      city->GetOwnerId() != nullptr)
  {
    for (const CKelmoraID& id : *GetStackList(map))
    {
      const CKelStack* helper = FindObjectAs<CKelStack>(map, &id);
      if (helper != nullptr && helper->GetOwnerId() != nullptr &&
          *helper->GetOwnerId() == *city->GetOwnerId() && helper->GetInsideId() == nullptr &&
          CellDistance(*helper->GetPosition(), corner) <= kCityHelpers)
      {
        defence += FightingStrength(map, id, helper->GetGroup(), count, false);
      }
    }
  }
  return defence > 0.0 ? std::min(own / defence * 0.5, 1.0) : 1.0;
}

// One such unit is enough, but it must be immune to each source the attackers have: against weapon
// and fire, immunity to weapon alone does not count. Only the lasting immunity qualifies, not the
// one that works once.
bool HasUnitImmuneToAllSources(const IKelmoraObjectMap* map, const CKelUnitGroup* immuneGroup,
                               const CKelUnitGroup* attackingGroup)
{
  std::vector<const LAttackSource*> sources;
  ForEachLivingUnit(map, attackingGroup,
                    [&](const CKelUnit& unit)
                    {
                      const IUsSoldier* soldier = GetUnitSoldier(&unit);
                      const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
                      if (attack != nullptr && attack->GetAttackSource() != nullptr)
                      {
                        sources.push_back(attack->GetAttackSource());
                      }
                    });
  // Without this test a group with no attack source would make any soldier count as immune, since
  // all_of is true for an empty list.
  if (sources.empty())
  {
    return false;
  }
  bool found = false;
  ForEachLivingUnit(map, immuneGroup,
                    [&](const CKelUnit& unit)
                    {
                      const IUsSoldier* soldier = GetUnitSoldier(&unit);
                      found = found ||
                              (soldier != nullptr &&
                               std::all_of(sources.begin(), sources.end(),
                                           [&](const LAttackSource* s)
                                           {
                                             const LImmuneCat* immunity = soldier->GetImmunity(s);
                                             return immunity != nullptr && *immunity == LImmuneCat::L_ALWAYS;
                                           }));
                    });
  return found;
}

// Stacks of every owner but the player are counted, allies included, and the target is among the
// stacks scanned.
double NearbyEnemyStrength(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& targetId,
                           const MapPosition& cell, double multiplier)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  if (plan == nullptr)
  {
    return 0.0;
  }
  double sum = 0.0;
  // Starting below zero lets a stack of strength 0 still become the strongest. On equal strengths
  // the first one met, row by row, stays.
  double strongest = -1.0;
  CKelmoraID strongestId;
  // The lower bounds are clipped at the map's edge: for a cell at x = 4 the columns run from 0 to
  // 13.
  for (int y = std::max(0, cell.y - kNeighbourhood); y < cell.y + kNeighbourhood; ++y)
  {
    for (int x = std::max(0, cell.x - kNeighbourhood); x < cell.x + kNeighbourhood; ++x)
    {
      const CKelmoraID* id = plan->FindObjectAt({x, y}, CKelStack::kIdType);
      const CKelStack* stack = FindObjectAs<CKelStack>(map, id);
      if (stack == nullptr || stack->GetOwnerId() == nullptr || *stack->GetOwnerId() == player)
      {
        continue;
      }
      const double strength = FightingStrength(map, *id, stack->GetGroup(), multiplier, false);
      sum += strength;
      if (strength > strongest)
      {
        strongest = strength;
        strongestId = *id;
      }
    }
  }
  return strongestId == targetId ? 0.0 : sum;
}

// An unknown stack passes a null group to the walk and so gives false.
bool HasDamageDealer(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  bool found = false;
  ForEachLivingUnit(map, stack != nullptr ? stack->GetGroup() : nullptr,
                    [&](const CKelUnit& unit)
                    {
                      const IUsSoldier* soldier = GetUnitSoldier(&unit);
                      const IAttack* attack = soldier != nullptr ? soldier->GetAttack() : nullptr;
                      const LAttackClass* attackClass =
                          attack != nullptr ? attack->GetAttackClass() : nullptr;
                      found = found || (attackClass != nullptr && (*attackClass == LAttackClass::L_DAMAGE ||
                                                                   *attackClass == LAttackClass::L_DRAIN));
                    });
  return found;
}

// An owner that is null counts as hostile and gives 1.
int HostilityFactor(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID* ownerId)
{
  return ownerId != nullptr && ArePlayersAllied(map, ownerId, &player) ? 0 : 1;
}

// Using the same corner as the city estimates puts a stack standing in the city itself at distance
// 0.
MapPosition StackCellForDistance(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (stack == nullptr)
  {
    return {};
  }
  return stack->GetInsideId() != nullptr ? FarCorner(map, *stack->GetInsideId()) : *stack->GetPosition();
}

// A diagonal step counts as one cell: from (2, 3) to (7, 5) the distance is 5.
int CellDistance(const MapPosition& a, const MapPosition& b)
{
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}
