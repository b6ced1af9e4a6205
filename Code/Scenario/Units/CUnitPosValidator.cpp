/*
 * Tries unit placements on six records without touching the group they were copied from. A check
 * first settles whether there is a unit type at all, then tests the position, and placing a unit
 * runs that check before it writes. Accepted records can then be handed to a group as its new
 * arrangement.
 */
#include "Scenario/Units/CUnitPosValidator.h"

#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Units/UnitQueries.h"

namespace
{
// The identifier type of the game data's unit types ("UU").
constexpr int kUnitTypeIdType = 5;

bool IsValidatorPosition(int position)
{
  return position >= 0 && position < CUnitPosValidator::kPositionCount;
}
}

int CUnitPosValidator::CheckPlace(const CKelmoraID* typeId, int position) const
{
  if (typeId == nullptr || !typeId->IsValid() || typeId->GetType() != kUnitTypeIdType ||
      GetPlacesOfType(typeId) == 0)
  {
    return kNotAUnit;
  }
  if (!IsValidatorPosition(position))
  {
    return kOccupied;
  }
  if (IsBigUnitTypeId(*typeId))
  {
    // The order decides the answer: a big type at 3 with 2 occupied reports the partner, and the
    // missing big place is reported only when 2 is empty.
    if (m_records[static_cast<std::size_t>(GetPartnerPosition(position))].IsOccupied())
    {
      return kPartnerOccupied;
    }
    if (!CanHoldBigUnit(position))
    {
      return kNoBigPlace;
    }
  }
  return m_records[static_cast<std::size_t>(position)].IsOccupied() ? kOccupied : kUsable;
}

int CUnitPosValidator::CheckUnit(const CKelmoraID& unitId, int position, const IKelmoraObjectMap* map) const
{
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  return unit != nullptr ? CheckPlace(unit->GetUnitType()->GetId(), position) : kNotAUnit;
}

int CUnitPosValidator::PlaceUnit(const CKelmoraID& unitId, int position, const IKelmoraObjectMap* map)
{
  const int result = CheckUnit(unitId, position, map);
  if (result != kUsable)
  {
    return result;
  }
  // A usable result means that CheckUnit found this unit, so the second lookup needs no null test.
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  Record& record = m_records[static_cast<std::size_t>(position)];
  record.unitId = SmartPtr<CKelmoraID>(new CKelmoraID(unitId));
  record.typeId = SmartPtr<CKelmoraID>(new CKelmoraID(*unit->GetUnitType()->GetId()));
  if (IsBigUnitType(unit->GetUnitType()))
  {
    // Copying the record shares its pointers, so both halves refer to the same identifiers.
    m_records[static_cast<std::size_t>(GetPartnerPosition(position))] = record;
  }
  return kUsable;
}

bool CUnitPosValidator::ClearPlace(int position)
{
  if (!IsValidatorPosition(position) || !m_records[static_cast<std::size_t>(position)].IsOccupied())
  {
    return false;
  }
  Record& record = m_records[static_cast<std::size_t>(position)];
  // The type has to be read before the record is emptied. Either half may be named: clearing 3 of
  // a big unit at 2 and 3 also empties 2.
  if (IsBigUnitTypeId(*record.typeId))
  {
    m_records[static_cast<std::size_t>(GetPartnerPosition(position))] = Record();
  }
  record = Record();
  return true;
}
