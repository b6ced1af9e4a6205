/*
 * Counts a player's units of one type, and those of them that are close to their next level.
 * CountPlayerUnitsIf walks the player's stacks and then its cities and applies a test to each
 * unit, and the counting functions differ only in the test they hand it. CountPlayerUnits starts
 * from a building instead: it finds the type upgraded there, steps back to the type before it and
 * counts the units of that one.
 */
#include "Server/Rules/UnitCounts.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"

namespace
{
// Counts the units of the player's stacks, then of its cities, that pass
// the test.
template <class Test>
int CountPlayerUnitsIf(const IKelmoraObjectMap* map, const CKelmoraID& playerId, Test test)
{
  int count = 0;
  const auto countGroup = [&](const CKelUnitGroup* group)
  {
    // The null test sits in the condition, so a missing group simply adds nothing.
    for (int i = 0; group != nullptr && i < group->GetUnitCount(map); ++i)
    {
      const CKelUnit* unit = FindObjectAs<CKelUnit>(map, group->GetUnitId(i));
      // Units without a type are dropped before the test runs; IsOfType and the level test rely on
      // that.
      count += unit != nullptr && unit->GetUnitType() != nullptr && test(*unit) ? 1 : 0;
    }
  };
  // Something without an owner belongs to nobody and is never counted.
  const auto ownedBy = [&](const CKelmoraID* owner) { return owner != nullptr && *owner == playerId; };
  if (const CKelStackList* stacks = GetStackList(map))
  {
    for (const CKelmoraID& stackId : *stacks)
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
      if (stack != nullptr && ownedBy(stack->GetOwnerId()))
      {
        // Stacks standing inside cities are on this list too, so they are counted here, and the
        // city loop adds only the garrisons.
        countGroup(stack->GetGroup());
      }
    }
  }
  if (const CFortificationList* fortifications = GetFortificationList(map))
  {
    for (auto it = fortifications->Begin(); it != fortifications->End(); ++it)
    {
      const CFortification* fortification = FindObjectAs<CFortification>(map, &*it);
      if (fortification != nullptr && ownedBy(fortification->GetOwnerId()))
      {
        countGroup(fortification->GetGroup());
      }
    }
  }
  return count;
}

// The unit must have a type, as the pointer is used unchecked; CountPlayerUnitsIf sees to that.
bool IsOfType(const CKelUnit& unit, const CKelmoraID& unitTypeId)
{
  const CKelmoraID* typeId = unit.GetUnitType()->GetId();
  return typeId != nullptr && *typeId == unitTypeId;
}

// The first unit type, in table order, that names the building as the one
// it is upgraded in.
IUsUnit* FindTypeUpgradedIn(const CKelmoraID& buildingId)
{
  const TGlobalTable* types = LoadedTable(&CGlobalData::GetUnitTypes);
  if (types == nullptr)
  {
    return nullptr;
  }
  for (const auto& entry : *types)
  {
    // The table's entries are cast at run time, and one that is no IUsUnit becomes null.
    IUsUnit* type = dynamic_cast<IUsUnit*>(entry.second);
    const IUsRacialSoldier* soldier = CastToRacialSoldier(type);
    const CKelmoraID* building = soldier != nullptr ? soldier->GetUpgradeBuildingId() : nullptr;
    if (building != nullptr && *building == buildingId)
    {
      return type;
    }
  }
  return nullptr;
}
}

// Goes back a single step, not to the start of the line: where A becomes B and B becomes C, the
// result for C is B. Null when the type has no predecessor.
IUsUnit* GetBaseUnitType(IUsUnit* unitType)
{
  const IUsRacialSoldier* soldier = CastToRacialSoldier(unitType);
  const CKelmoraID* previous = soldier != nullptr ? soldier->GetPrevId() : nullptr;
  return previous != nullptr ? FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), *previous)
                             : nullptr;
}

int CountPlayerUnitsOfType(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                           const CKelmoraID& unitTypeId)
{
  return CountPlayerUnitsIf(map, playerId, [&](const CKelUnit& unit) { return IsOfType(unit, unitTypeId); });
}

int CountPlayerUnitsNearLevel(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                              const CKelmoraID& unitTypeId)
{
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  // Without the global variables there is no threshold to compare with, so no unit counts as near.
  if (variables == nullptr)
  {
    return 0;
  }
  const int urgency = variables->GetConstUrgency().Get();
  return CountPlayerUnitsIf(map, playerId,
                            [&](const CKelUnit& unit)
                            {
                              // The share is a whole percentage, multiplied before dividing so
                              // that it does not collapse to 0, and rounded down. With a threshold
                              // of 80 and a next level at 150, 119 points give 79 and fail, while
                              // 120 give 80 and pass. The test for a next level above 0 must stay
                              // ahead of the division.
                              const IUsSoldier* soldier = CastToSoldier(unit.GetUnitType());
                              // A type without a next level has no share to reach.
                              return IsOfType(unit, unitTypeId) && soldier != nullptr &&
                                     soldier->GetXpNext() > 0 &&
                                     unit.GetXp() * 100 / soldier->GetXpNext() >= urgency;
                            });
}

std::pair<int, int> CountPlayerUnits(const IKelmoraObjectMap* map, const CKelmoraID& playerId,
                                     const CKelmoraID& buildingId)
{
  // The building names the type a unit turns into, but the units that could still be upgraded
  // there are of the type before it, hence the step back.
  const IUsUnit* base = GetBaseUnitType(FindTypeUpgradedIn(buildingId));
  const CKelmoraID* baseId = base != nullptr ? base->GetId() : nullptr;
  // Also the result for a building in which no type is upgraded.
  if (baseId == nullptr)
  {
    return {0, 0};
  }
  // The first number is all units of the type, the second those near their level. The second test
  // includes the first, so the second number is never the larger.
  return {CountPlayerUnitsOfType(map, playerId, *baseId), CountPlayerUnitsNearLevel(map, playerId, *baseId)};
}
