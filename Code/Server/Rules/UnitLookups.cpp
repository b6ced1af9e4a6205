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

IUsSoldier* GetUnitSoldier(const CKelUnit* unit)
{
  return unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
}
