/*
 * Decides how many units a city's garrison may hold and which may join or leave. Capacity follows
 * the city's tier, while the checks for adding and removing both rest on FindGuardianUnit. They
 * refuse stack leaders, a second guardian, and the removal of the guardian found.
 */
#include "Scenario/Cities/CKelUnitGroupFortification.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"

namespace
{
IUsUnit* FindUnitType(const CKelmoraID& typeId)
{
  return FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
}
}

CKelUnitGroupFortification::CKelUnitGroupFortification(const CFortification* fortification)
    : m_fortification(fortification)
{
}

CKelUnitGroupFortification::~CKelUnitGroupFortification() = default;

int CKelUnitGroupFortification::GetCapacity(const IKelmoraObjectMap* map) const
{
  // A capital, of tier 6, gives room for 6 units; a group without a city has room for none.
  return m_fortification != nullptr ? m_fortification->GetTier(map) : 0;
}

const CKelmoraID* CKelUnitGroupFortification::FindGuardianUnit(const IKelmoraObjectMap* map) const
{
  for (int i = 0; i < GetUnitCount(map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, GetUnitId(i));
    // The order matters: the unit has to exist and be created before its type is asked for.
    if (unit != nullptr && unit->IsCreated() && CastToGuardian(unit->GetUnitType()) != nullptr)
    {
      return GetUnitId(i);
    }
  }
  return nullptr;
}

bool CKelUnitGroupFortification::CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const
{
  IUsUnit* type = FindUnitType(typeId);
  if (CastToStackLeader(type) != nullptr)
  {
    return false;
  }
  // An ordinary type passes on the first test without a search; a guardian type passes only while
  // the garrison has no guardian.
  return CastToGuardian(type) == nullptr || FindGuardianUnit(map) == nullptr;
}

bool CKelUnitGroupFortification::CanRemoveUnitId(const IKelmoraObjectMap* map, const CKelmoraID& unitId) const
{
  const CKelmoraID* guardian = FindGuardianUnit(map);
  return guardian == nullptr || *guardian != unitId;
}

bool CKelUnitGroupFortification::IsEmptyGarrison(bool flag, const IKelmoraObjectMap* map) const
{
  // With the flag set the answer is false whatever the count, so only a call without it reports an
  // empty garrison.
  return !flag && GetUnitCount(map) == 0;
}
