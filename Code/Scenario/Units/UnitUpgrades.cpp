/*
 * Finds what a unit can become and whether it may. Upgrade lines are stored backwards, each type
 * naming the one it grows from, so targets are found by scanning the whole unit type table for
 * types that name the current one. Soldiers and stack leaders take separate routes: a soldier's
 * step depends on the player's buildings, a leader's on the scenario's level limit. Leaders who
 * stay in their type instead choose modifiers from their lord's list, filtered by level and by
 * what they carry.
 */
#include "Scenario/Units/UnitUpgrades.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/ModifierTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/TLordType.h"
#include "Data/Units/IUsLeader.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingUnitUpgType.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"

#include <algorithm>

namespace
{
IUsUnit* FindUnitType(const CKelmoraID& id)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), id);
}

// Every unit type in table order whose previous type, as `previous` reads it, is typeId.
template <class PreviousOf>
void CollectSuccessors(std::vector<CKelmoraID>* list, const CKelmoraID& typeId, PreviousOf previous)
{
  const TGlobalTable* types = LoadedTable(&CGlobalData::GetUnitTypes);
  if (types == nullptr)
  {
    return;
  }
  for (const auto& entry : *types)
  {
    // The accessor picks which interface's previous type counts, so one scan serves both soldiers
    // and leaders.
    const CKelmoraID* prev = previous(dynamic_cast<IUsUnit*>(entry.second));
    if (prev != nullptr && *prev == typeId)
    {
      // The list receives the table key of the successor, which FindUnitType can later resolve
      // again.
      list->push_back(entry.first);
    }
  }
}

int LevelOf(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  // A type that is no soldier has level 0 and so passes an upper limit of 0 or more.
  return soldier != nullptr ? soldier->GetLevel() : 0;
}

const CKelmoraID* UpgradeBuildingOf(IUsUnit* type)
{
  const IUsRacialSoldier* soldier = CastToRacialSoldier(type);
  // Null stands both for a type that is no racial soldier and for one that names no building.
  return soldier != nullptr ? soldier->GetUpgradeBuildingId() : nullptr;
}

}

bool GetUnitUpgradeTargets(std::vector<CKelmoraID>* list, const CKelmoraID& typeId)
{
  if (list == nullptr)
  {
    return false;
  }
  list->clear();
  IUsUnit* type = FindUnitType(typeId);
  // Stack leaders are refused here and accepted by GetLeaderUpgradeTargets, so a known type is
  // handled by exactly one of the two. The list is already cleared, so a refusal leaves it empty.
  if (type == nullptr || CastToStackLeader(type) != nullptr)
  {
    return false;
  }
  // A known type that is no racial soldier skips the scan and still returns true, so callers must
  // test for an empty list as well as for false.
  if (CastToRacialSoldier(type) != nullptr)
  {
    CollectSuccessors(list, typeId,
                      [](IUsUnit* unit)
                      {
                        const IUsRacialSoldier* soldier = CastToRacialSoldier(unit);
                        return soldier != nullptr ? soldier->GetPrevId() : nullptr;
                      });
  }
  return true;
}

bool GetLeaderUpgradeTargets(std::vector<CKelmoraID>* list, const CKelmoraID& typeId)
{
  if (list == nullptr)
  {
    return false;
  }
  list->clear();
  IUsUnit* type = FindUnitType(typeId);
  if (type == nullptr || CastToStackLeader(type) == nullptr)
  {
    return false;
  }
  // Leading a stack and having the leader interface are separate tests: a stack leader without
  // that interface gets true and an empty list.
  if (CastToLeader(type) != nullptr)
  {
    CollectSuccessors(list, typeId,
                      [](IUsUnit* unit)
                      {
                        const IUsLeader* leader = CastToLeader(unit);
                        return leader != nullptr ? leader->GetPrevId() : nullptr;
                      });
  }
  return true;
}

bool IsNextLevelType(IUsUnit* current, const CKelmoraID& newTypeId)
{
  IUsUnit* next = FindUnitType(newTypeId);
  // Both categories must be present before they are compared, and a missing one refuses the step.
  if (current == nullptr || next == nullptr || current->GetCategory() == nullptr ||
      next->GetCategory() == nullptr || !(*current->GetCategory() == *next->GetCategory()))
  {
    return false;
  }
  const CKelmoraID* previous = nullptr;
  // The soldier line has precedence: when the new type is a racial soldier its previous type
  // decides alone, even if null, and the leader branch is not tried.
  if (const IUsRacialSoldier* soldier = CastToRacialSoldier(next))
  {
    previous = soldier->GetPrevId();
  }
  else if (const IUsLeader* leader = CastToLeader(next))
  {
    previous = leader->GetPrevId();
  }
  return previous != nullptr && *previous == *current->GetId();
}

SoldierUpgrade GetSoldierUpgradeType(const IKelmoraObjectMap* map, const CKelmoraID& unitId,
                                     const CPlayerBuildings* buildings)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  std::vector<CKelmoraID> targets;
  // The default result has noLine set, so an unknown unit or a stack leader is reported in the
  // same way as a soldier without targets.
  if (unit == nullptr || !GetUnitUpgradeTargets(&targets, *unit->GetUnitType()->GetId()) || targets.empty())
  {
    return {};
  }
  for (const CKelmoraID& targetId : targets)
  {
    IUsUnit* target = FindUnitType(targetId);
    // The building is that of the target, not of the unit's present type. With targets A and B and
    // only B's building held, A is passed over and B is returned; with both held, table order
    // makes it A.
    const CKelmoraID* building = UpgradeBuildingOf(target);
    if (building != nullptr && buildings != nullptr && buildings->Contains(*building))
    {
      return {target, false};
    }
  }
  // Targets exist but none of their buildings is held, so noLine is cleared to tell this case from
  // the one above.
  return {nullptr, false};
}

IUsUnit* GetLeaderUpgradeType(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const CScenarioInfo* info = GetScenarioInfo(map);
  std::vector<CKelmoraID> targets;
  if (unit == nullptr || info == nullptr || CastToStackLeader(unit->GetUnitType()) == nullptr ||
      !GetLeaderUpgradeTargets(&targets, *unit->GetUnitType()->GetId()) || targets.empty())
  {
    return nullptr;
  }
  IUsUnit* first = FindUnitType(targets.front());
  // Only the first target in table order is considered. With a limit of 5, a first target of level
  // 5 is returned, while one of level 6 gives null even if a later target would fit.
  return info->GetMaxLeaderLevel() >= LevelOf(first) ? first : nullptr;
}

IUsUnit* GetUnitUpgradeType(const IKelmoraObjectMap* map, const CPlayerBuildings* buildings,
                            const CKelUnit* unit)
{
  const IUsSoldier* soldier = unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
  // Reaching the threshold exactly is enough: with 100 needed, 99 gives null and 100 goes on.
  if (soldier == nullptr || unit->GetXp() < soldier->GetXpNext())
  {
    return nullptr;
  }
  if (CastToStackLeader(unit->GetUnitType()) != nullptr)
  {
    // Buildings play no part for a stack leader, so the argument is ignored on this route.
    return GetLeaderUpgradeType(map, *unit->GetId());
  }
  // The noLine flag is dropped here, so null does not tell a unit without a line from one waiting
  // for a building.
  return GetSoldierUpgradeType(map, *unit->GetId(), buildings).type;
}

bool IsUnitUpgradeBlocked(const IKelmoraObjectMap* map, const CKelmoraID* playerId, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  // The player identifier is only tested for null; it is not looked up, and the rest of the answer
  // does not depend on which player it is.
  if (unit == nullptr || playerId == nullptr)
  {
    return true;
  }
  IUsUnit* type = unit->GetUnitType();
  if (CastToSummon(type) != nullptr || CastToNoble(type) != nullptr || CastToGuardian(type) != nullptr)
  {
    return true;
  }
  if (CastToStackLeader(type) != nullptr)
  {
    return GetLeaderUpgradeType(map, unitId) == nullptr;
  }
  std::vector<CKelmoraID> targets;
  if (!GetUnitUpgradeTargets(&targets, *type->GetId()) || targets.empty())
  {
    return true;
  }
  // This reads the building of the present type, unlike GetSoldierUpgradeType, which reads that of
  // each target.
  const CKelmoraID* building = UpgradeBuildingOf(type);
  const auto* unitBuilding =
      building != nullptr ? dynamic_cast<const TBuildingUnitUpgType*>(FindBuildingType(*building)) : nullptr;
  // Without a unit upgrade building there is no level to hold against the limit, so a type that
  // has targets counts as free to rise.
  if (unitBuilding == nullptr)
  {
    return false;
  }
  const CScenarioInfo* info = GetScenarioInfo(map);
  // The limit itself already blocks: with a maximum of 3, a present building of level 2 leaves the
  // unit free and one of level 3 stops it. Missing scenario information blocks too.
  return info == nullptr || unitBuilding->GetLevel() >= info->GetMaxUnitLevel();
}

bool GetLeaderUpgradeChoices(std::vector<CKelmoraID>* list, const CKelmoraID& unitId,
                             const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  if (list == nullptr)
  {
    return false;
  }
  list->clear();
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(map, &playerId);
  if (unit == nullptr || player == nullptr || CastToLeader(unit->GetUnitType()) == nullptr)
  {
    return false;
  }
  const TLordType* lord = GetPlayerLordType(player);
  // A lord without leader upgrades is a valid case with nothing to choose, hence true with an
  // empty list.
  if (lord == nullptr || lord->GetLeaderUpgrades() == nullptr)
  {
    return true;
  }
  CKelUnit::ModifierIds carried;
  unit->GetModifierIds(&carried);
  const int level = LevelOf(unit->GetUnitType());
  for (const CLordLeaderUpg::Entry& entry : *lord->GetLeaderUpgrades())
  {
    // The minimum level is inclusive, so a level 3 leader gets entries of minimum 3 but not 4.
    // Choices keep the order of the lord's list.
    if (level >= entry.minLevel &&
        std::find(carried.begin(), carried.end(), entry.modifierId) == carried.end())
    {
      list->push_back(entry.modifierId);
    }
  }
  return true;
}

bool GetOfferedLeaderUpgrades(std::vector<CKelmoraID>* list, const CKelmoraID& unitId,
                              const CKelmoraID& playerId, const IKelmoraObjectMap* map)
{
  if (!GetLeaderUpgradeChoices(list, unitId, playerId, map))
  {
    return false;
  }
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const CGlobalData* globals = CGlobalData::Get();
  // The choices are already in the list, so without the global data they are returned unfiltered.
  if (unit == nullptr || globals == nullptr)
  {
    return true;
  }
  // A gift the leader has already, by his type or another gift, is none.
  list->erase(std::remove_if(list->begin(), list->end(),
                             [&](const CKelmoraID& id)
                             {
                               const TUnitModifier* gift = FindModifier(*globals, id);
                               // An identifier that resolves to no modifier is kept; only a known
                               // gift that adds nothing is removed.
                               return gift != nullptr && gift->AddsNothingTo(unit->GetUnitType());
                             }),
              list->end());
  return true;
}
