#include "Scenario/CKelUnitGroupRuin.h"

#include "Data/CGlobalData.h"
#include "Data/IUsUnit.h"
#include "Data/LoadedTables.h"
#include "Data/TGlobalTable.h"
#include "Data/UnitCasts.h"

CKelUnitGroupRuin::CKelUnitGroupRuin(const CKelRuin* ruin) : m_ruin(ruin) {}

CKelUnitGroupRuin::~CKelUnitGroupRuin() = default;

bool CKelUnitGroupRuin::CanAddUnitType(const IKelmoraObjectMap* /*map*/, const CKelmoraID& typeId) const
{
  IUsUnit* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  return CastToStackLeader(type) == nullptr && CastToGuardian(type) == nullptr;
}

bool CKelUnitGroupRuin::IsEmptyGarrison(bool flag, const IKelmoraObjectMap* map) const
{
  return !flag && GetUnitCount(map) == 0;
}
