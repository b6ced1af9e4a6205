/*
 * Decides which buildings a player can add to its capital. The buildable list walks the buildings
 * of the player's lord and tests each one against those already held and against the scenario's
 * unit level limit. The pairwise rules work on the building table alone: alternatives compare
 * category, branch and level, and exclusion builds on that by first bringing two unit buildings to
 * the same level. Unit buildings are the special case throughout, because only they have a branch
 * and a level here.
 */
#include "Scenario/Players/BuildingChoices.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TLordBuildingList.h"
#include "Data/Races/TLordType.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/PlayerChoiceSources.h"

namespace
{
// Null passes through as null, so lookups can be nested without a check. The category is tested
// before the cast, and a null result also stands for any building outside the unit category.
const TBuildingUnitUpgType* AsUnitBuilding(const TBuildingType* building)
{
  return building != nullptr && building->GetCategory() == LBuildingCategory::L_UNIT
             ? dynamic_cast<const TBuildingUnitUpgType*>(building)
             : nullptr;
}

// The building that a unit building requires, when that one is a unit building too.
const TBuildingUnitUpgType* RequiredUnitBuilding(const TBuildingUnitUpgType* building)
{
  const CKelmoraID* required = building->GetRequired();
  return required != nullptr ? AsUnitBuilding(FindBuildingType(*required)) : nullptr;
}

// The building reached from `from` down its required buildings at that
// level; null when the line ends first or leaves the unit category.
const TBuildingUnitUpgType* WalkDownToLevel(const TBuildingUnitUpgType* from, int level)
{
  // A line is never longer than the building table; the bound stops a cycle.
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetBuildings);
  // Each round looks at one building, so a line without a cycle always fits in the bound. From a
  // level 3 building to level 1 the walk goes 3, 2, 1, provided each requires the next. Without a
  // loaded table the bound is 0 and the result is null.
  for (std::size_t steps = table != nullptr ? table->Size() : 0; from != nullptr && steps > 0; --steps)
  {
    if (from->GetLevel() == level)
    {
      return from;
    }
    from = RequiredUnitBuilding(from);
  }
  return nullptr;
}

// The held set answers the first three tests; the level limit applies to unit buildings only and
// is inclusive, so a limit of 3 admits level 3 and refuses level 4.
bool IsBuildable(const TBuildingType& building, const CPlayerBuildings& held, int maxUnitLevel)
{
  const CKelmoraID* required = building.GetRequired();
  if (held.Contains(*building.GetId()) || (required != nullptr && !held.Contains(*required)) ||
      held.FindConflicting(*building.GetId()) != nullptr)
  {
    return false;
  }
  const TBuildingUnitUpgType* unit = AsUnitBuilding(&building);
  return unit == nullptr || unit->GetLevel() <= maxUnitLevel;
}
}

const TBuildingType* FindBuildingType(const CKelmoraID& buildingId)
{
  return FindRecord<TBuildingType>(LoadedTable(&CGlobalData::GetBuildings), buildingId);
}

bool IsBuildingOfCategory(const CKelmoraID& buildingId, const LBuildingCategory& category)
{
  const TBuildingType* building = FindBuildingType(buildingId);
  return building != nullptr && building->GetCategory() == category;
}

bool AreAlternativeBuildings(const CKelmoraID& a, const CKelmoraID& b)
{
  if (a == b)
  {
    return false;
  }
  const TBuildingType* first = FindBuildingType(a);
  const TBuildingType* second = FindBuildingType(b);
  // An unknown building counts as an alternative to any other, which errs on the side of refusing
  // the pair.
  if (first == nullptr || second == nullptr)
  {
    return true;
  }
  if (!(first->GetCategory() == second->GetCategory()))
  {
    return false;
  }
  const TBuildingUnitUpgType* firstUnit = AsUnitBuilding(first);
  const TBuildingUnitUpgType* secondUnit = AsUnitBuilding(second);
  if (firstUnit == nullptr || secondUnit == nullptr)
  {
    // The categories are equal at this point, so outside the unit category sharing one is enough.
    return first->GetCategory() != LBuildingCategory::L_UNIT;
  }
  return firstUnit->GetBranch() == secondUnit->GetBranch() && firstUnit->GetLevel() == secondUnit->GetLevel();
}

bool AreExclusiveBuildings(const CKelmoraID& a, const CKelmoraID& b)
{
  const TBuildingType* first = FindBuildingType(a);
  const TBuildingType* second = FindBuildingType(b);
  if (first == nullptr || second == nullptr)
  {
    return true;
  }
  const TBuildingUnitUpgType* firstUnit = AsUnitBuilding(first);
  const TBuildingUnitUpgType* secondUnit = AsUnitBuilding(second);
  if (firstUnit == nullptr || secondUnit == nullptr)
  {
    // Without two unit buildings there are no levels to bring together, so the plain rule decides.
    return AreAlternativeBuildings(a, b);
  }
  // On equal levels the first one counts as higher, and the walk below returns it at once, so the
  // two are compared directly.
  const bool firstHigher = firstUnit->GetLevel() >= secondUnit->GetLevel();
  const TBuildingUnitUpgType* higher = firstHigher ? firstUnit : secondUnit;
  const TBuildingUnitUpgType* lower = firstHigher ? secondUnit : firstUnit;
  // For a level 3 and a level 2 building, the walk finds the level 2 ancestor of the first. If
  // that is the second building itself, the identifiers match and the pair is allowed; if it is
  // another one of the same branch, the pair is excluded. A walk that finds nothing excludes
  // nothing.
  const TBuildingUnitUpgType* reached = WalkDownToLevel(higher, lower->GetLevel());
  return reached != nullptr && AreAlternativeBuildings(*reached->GetId(), *lower->GetId());
}

bool GetBuildableBuildings(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                           const CKelmoraID& playerId)
{
  PlayerChoiceSources sources;
  // The lord and the scenario information are used below without a null check, which relies on
  // this call having succeeded.
  if (!FindPlayerChoiceSources(list, map, playerId, &sources))
  {
    return false;
  }
  const CPlayerBuildings* held = GetPlayerBuildings(map, playerId);
  if (held == nullptr || sources.lord->GetBuildingList() == nullptr)
  {
    return false;
  }
  for (const CKelmoraID& buildingId : *sources.lord->GetBuildingList())
  {
    const TBuildingType* building = FindBuildingType(buildingId);
    if (building == nullptr)
    {
      // Buildings already appended stay in the list, so callers must look at the result before
      // using it.
      return false;
    }
    if (IsBuildable(*building, *held, sources.info->GetMaxUnitLevel()))
    {
      list->push_back(buildingId);
    }
  }
  return true;
}

bool HasMagicBuilding(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  const CPlayerBuildings* held = GetPlayerBuildings(map, playerId);
  return held != nullptr && held->FindByCategory(LBuildingCategory::L_MAGIC) != held->End();
}
