/*
 * Ranks the unit at each place of a group by the line it belongs in, and reports a group whose
 * units would stand better swapped or moved. FindStackRankFaults walks the map's stacks, then its
 * cities, then its ruins, and hands each one's group to CheckGroup, which adds at most one finding
 * when StandsWrongly agrees. A list the map lacks is skipped, and an id that resolves to no object
 * adds nothing. The map is only read.
 */
#include "Content/Check/StackRanks.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"

#include <algorithm>
#include <array>

namespace
{
enum class Rank
{
  Empty,
  // A big unit, standing in both lines of its column.
  Big,
  Front,
  Back
};

// A null id, an id without a unit and a unit whose type is no soldier all end as Empty, so
// StandsWrongly treats such a place as free.
Rank RankOf(const CKelmoraScenarioMap& map, const CKelmoraID* unitId)
{
  const CKelUnit* unit = unitId != nullptr ? FindObjectAs<CKelUnit>(&map, unitId) : nullptr;
  const IUsSoldier* soldier = unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
  if (soldier == nullptr)
  {
    return Rank::Empty;
  }
  if (!soldier->IsSizeSmall())
  {
    return Rank::Big;
  }
  const IAttack* attack = soldier->GetAttack();
  // Only a known adjacent reach makes a fighter. A soldier without an attack or without a reach
  // goes to the back, and so does a healer even when its reach is adjacent.
  const bool melee =
      attack != nullptr && attack->GetAttackReach() != nullptr &&
      *attack->GetAttackReach() == LAttackReach::L_ADJACENT &&
      (attack->GetAttackClass() == nullptr || !(*attack->GetAttackClass() == LAttackClass::L_HEAL));
  return melee ? Rank::Front : Rank::Back;
}

// Whether the group stands wrongly: a place of each line (front: even
// places, back: odd ones) whose units would stand better swapped.
bool StandsWrongly(const CKelmoraScenarioMap& map, const CKelUnitGroup& group)
{
  std::array<Rank, CKelUnitGroup::kPositionCount> ranks{};
  for (int place = 0; place < CKelUnitGroup::kPositionCount; ++place)
  {
    ranks[static_cast<std::size_t>(place)] = RankOf(map, group.GetUnitIdAt(place));
  }
  // Archers alone have nobody to stand behind.
  const bool anyFighter = std::any_of(ranks.begin(), ranks.end(),
                                      [](Rank rank) { return rank == Rank::Front || rank == Rank::Big; });
  // The flags are gathered over the whole group, so a misplaced unit and the place it could take
  // may lie in different columns. A Big rank sets none of them, since it fills its places in both
  // lines.
  bool meleeBehind = false;
  bool frontOpen = false;
  bool farInFront = false;
  bool backOpen = false;
  for (std::size_t place = 0; place < ranks.size(); ++place)
  {
    const bool front = place % 2 == 0;
    const Rank rank = ranks[place];
    if (front)
    {
      frontOpen = frontOpen || rank == Rank::Empty || rank == Rank::Back;
      farInFront = farInFront || rank == Rank::Back;
    }
    else
    {
      backOpen = backOpen || rank == Rank::Empty || rank == Rank::Front;
      meleeBehind = meleeBehind || rank == Rank::Front;
    }
  }
  // An archer at place 0 with a fighter at place 1 sets all four flags and is reported. A fighter
  // at place 1 is accepted when every front place holds a fighter or a big unit, because no better
  // place is left for it.
  return anyFighter && ((meleeBehind && frontOpen) || (farInFront && backOpen));
}

// The owner is the id of the stack, city or ruin that holds the group, not of a player. A null
// group adds no finding.
void CheckGroup(const CKelmoraScenarioMap& map, const CKelUnitGroup* group, const CKelmoraID& owner,
                const char* kind, std::vector<std::string>* findings)
{
  if (group != nullptr && StandsWrongly(map, *group))
  {
    char text[16];
    findings->push_back(
        std::string(kind) + " " + owner.ToString(text) +
        " stands wrongly: melee fighters belong in front, archers, casters and healers behind");
  }
}
}

std::vector<std::string> FindStackRankFaults(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  if (const CKelStackList* stacks = GetStackList(&map))
  {
    for (const CKelmoraID& id : *stacks)
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(&map, &id);
      CheckGroup(map, stack != nullptr ? stack->GetGroup() : nullptr, id, "stack", &findings);
    }
  }
  if (const CFortificationList* cities = GetFortificationList(&map))
  {
    for (auto it = cities->Begin(); it != cities->End(); ++it)
    {
      const CFortification* city = FindObjectAs<CFortification>(&map, &*it);
      CheckGroup(map, city != nullptr ? city->GetGroup() : nullptr, *it, "garrison", &findings);
    }
  }
  if (const CKelRuinList* ruins = GetRuinList(&map))
  {
    for (auto it = ruins->Begin(); it != ruins->End(); ++it)
    {
      const CKelRuin* ruin = FindObjectAs<CKelRuin>(&map, &*it);
      CheckGroup(map, ruin != nullptr ? ruin->GetGroup() : nullptr, *it, "ruin guard", &findings);
    }
  }
  return findings;
}
