/*
 * Tells how much room a unit type takes in a group and counts a group's live members. Size is
 * decided in one function, from the type's soldier interface; the variants that start from a type
 * identifier or a unit on the map look the type up and then ask that function. A type that is no
 * soldier counts as not big.
 */
#include "Scenario/Units/UnitPlaces.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"

int GetPartnerPosition(int position)
{
  // Within 0 to 5 the result stays in the same column: 2 gives 3 and 3 gives 2. The range is not
  // checked, so 6 gives 7.
  return position == 1 || position == 3 || position == 5 ? position - 1 : position + 1;
}

bool CanHoldBigUnit(int position)
{
  return position != 1 && position != 3 && position != 5;
}

bool IsBigUnitType(IUsUnit* type)
{
  const IUsSoldier* soldier = CastToSoldier(type);
  return soldier != nullptr && !soldier->IsSizeSmall();
}

bool IsBigUnitTypeId(const CKelmoraID& typeId)
{
  return IsBigUnitType(FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId));
}

int GetPlacesOfType(const CKelmoraID* typeId)
{
  IUsUnit* type =
      typeId != nullptr ? FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), *typeId) : nullptr;
  // This test has to come before the size test, which answers false for a non-soldier too and
  // would then yield 1 place instead of 0.
  if (CastToSoldier(type) == nullptr)
  {
    return 0;
  }
  return IsBigUnitType(type) ? 2 : 1;
}

bool IsBigUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  return unit != nullptr && IsBigUnitType(unit->GetUnitType());
}

int CountLiveUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  if (group == nullptr)
  {
    return 0;
  }
  int live = 0;
  for (int i = 0; i < group->GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, group->GetUnitId(i));
    // Identifiers that lead to no unit in the map add nothing, so the result can be lower than the
    // group's unit count.
    live += unit != nullptr && unit->IsAlive() ? 1 : 0;
  }
  return live;
}
