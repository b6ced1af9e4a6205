/*
 * Thin lookups for the rules: a unit type comes from the loaded table by its identifier, and a
 * soldier is a cast of the unit's current type, so callers must test both results for null.
 */
#include "Server/Rules/UnitLookups.h"

#include "Base/CKelmoraID.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"

IUsUnit* FindGameUnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
}

IUsSoldier* GetUnitSoldier(const CKelUnit* unit)
{
  return unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
}
