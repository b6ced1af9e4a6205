#include "Server/Rules/UnitLookups.h"

#include "Base/CKelmoraID.h"
#include "Data/IUsUnit.h"
#include "Data/LoadedTables.h"
#include "Data/TGlobalTable.h"
#include "Data/UnitCasts.h"
#include "Scenario/CKelUnit.h"
#include "Scenario/IKelmoraObjectMap.h"

IUsUnit* FindGameUnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
}

CKelUnit* FindCreatedUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  return unit != nullptr && unit->IsCreated() ? unit : nullptr;
}

IUsSoldier* GetUnitSoldier(const CKelUnit* unit)
{
  return unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
}
