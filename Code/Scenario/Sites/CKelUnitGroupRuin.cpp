/*
 * Decides which unit types may guard a ruin and when its garrison counts as empty.
 */
#include "Scenario/Sites/CKelUnitGroupRuin.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"

CKelUnitGroupRuin::CKelUnitGroupRuin(const CKelRuin* ruin) : m_ruin(ruin) {}

CKelUnitGroupRuin::~CKelUnitGroupRuin() = default;

bool CKelUnitGroupRuin::CanAddUnitType(const IKelmoraObjectMap* /*map*/, const CKelmoraID& typeId) const
{
  IUsUnit* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  // Either cast succeeding is enough to refuse the type.
  return CastToStackLeader(type) == nullptr && CastToGuardian(type) == nullptr;
}

bool CKelUnitGroupRuin::IsEmptyGarrison(bool flag, const IKelmoraObjectMap* map) const
{
  // A set flag answers false before the units are counted.
  return !flag && GetUnitCount(map) == 0;
}
