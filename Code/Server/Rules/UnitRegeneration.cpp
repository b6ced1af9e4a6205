/*
 * Healing here ends in HealUnitByPercent, which turns a percentage into whole points and hands
 * them to the hit-point visitor. The group functions first list the identifiers of the group's
 * units and then heal them one by one, looking each unit up afresh. Fortifications and ruins
 * differ only in where the percentage and the group come from. A null changed set is accepted
 * throughout and merely leaves the gains unrecorded.
 */
#include "Server/Rules/UnitRegeneration.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Server/Rules/UnitLookups.h"

#include <vector>

namespace
{
// The group's units; copied first, so that changes cannot move the list
// under the caller.
std::vector<CKelmoraID> UnitsOf(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  std::vector<CKelmoraID> units;
  // A null group yields an empty list, which lets callers pass on the result of a group lookup
  // untested.
  for (int index = 0; group != nullptr && index < group->GetUnitCount(map); ++index)
  {
    if (const CKelmoraID* unitId = group->GetUnitId(index))
    {
      units.push_back(*unitId);
    }
  }
  return units;
}
}

void HealUnitByPercent(IKelmoraObjectMap* map, const CKelmoraID& unitId, const CPercent& percent,
                       ChangedIds* changed)
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  const IUsSoldier* soldier = GetUnitSoldier(unit);
  if (soldier == nullptr || !unit->IsAlive() || unit->GetHp() >= soldier->GetHitPoints())
  {
    return;
  }
  // The share is of the maximum, not of the missing points: 10 percent of a maximum of 150 offers
  // 15 points even to a unit at 145, and the visitor does the capping.
  const int gain = percent.Of(soldier->GetHitPoints());
  // The visitor runs before the set is tested, so the unit heals without a set too, and a refused
  // change leaves it out.
  if (gain > 0 && ApplyChangeUnitHP(unitId, gain, map, 1) && changed != nullptr)
  {
    changed->Insert(unitId);
  }
}

void HealGroupUnits(IKelmoraObjectMap* map, const CKelUnitGroup* group, const CPercent& percent,
                    ChangedIds* changed)
{
  for (const CKelmoraID& unitId : UnitsOf(map, group))
  {
    HealUnitByPercent(map, unitId, percent, changed);
  }
}

void RegenerateGroupUnits(IKelmoraObjectMap* map, const CPercent& bonus, const CKelUnitGroup* group,
                          ChangedIds* changed)
{
  for (const CKelmoraID& unitId : UnitsOf(map, group))
  {
    const IUsSoldier* soldier = GetUnitSoldier(FindCreatedUnit(map, unitId));
    // A soldier without regeneration of its own counts as 0 and still gets the bonus; with 5 of
    // its own and a bonus of 10 it heals by 15 percent. A type that is no soldier also gets this
    // far, but HealUnitByPercent turns it away.
    const CPercent* own = soldier != nullptr ? soldier->GetRegeneration() : nullptr;
    HealUnitByPercent(map, unitId, CPercent((own != nullptr ? own->Get() : 0) + bonus.Get()), changed);
  }
}

void HealFortificationUnits(IKelmoraObjectMap* map, const CFortification& fortification, ChangedIds* changed)
{
  CPercent percent;
  fortification.GetRegeneration(&percent, map);
  if (const CKelmoraID* stackId = fortification.GetStackId())
  {
    HealGroupUnits(map, GetUnitGroup(map, *stackId), percent, changed);
  }
  HealGroupUnits(map, fortification.GetGroup(), percent, changed);
}

void HealRuinGuards(IKelmoraObjectMap* map, ChangedIds* changed)
{
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  const CKelRuinList* ruins = GetRuinList(map);
  if (variables == nullptr || ruins == nullptr)
  {
    return;
  }
  for (auto it = ruins->Begin(); it != ruins->End(); ++it)
  {
    HealGroupUnits(map, GetUnitGroup(map, *it), variables->GetRegenRuin(), changed);
    if (changed != nullptr)
    {
      changed->Insert(*it);
    }
  }
}
