#include "Scenario/Visitors/Units/CVisitorReOrderGroup.h"

#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace
{
const CKelmoraID* UnitAt(const CUnitPosValidator::Records& records, int position)
{
  const CUnitPosValidator::Record& record = records[static_cast<std::size_t>(position)];
  return record.IsOccupied() ? record.unitId.Get() : nullptr;
}

// The arrangement of the group's units that the records describe, placed
// afresh on a validator; false when a record names no unit, a unit stands in
// two columns or twice, or a place does not suit the unit standing there.
bool ArrangeAfresh(const CUnitPosValidator::Records& records, const IKelmoraObjectMap* map,
                   CKelUnitGroup::IdSet* placed, CUnitPosValidator* validator)
{
  for (int position = 0; position < CUnitPosValidator::kPositionCount; ++position)
  {
    const CUnitPosValidator::Record& record = records[static_cast<std::size_t>(position)];
    const CKelmoraID* unitId = UnitAt(records, position);
    if (record.IsOccupied() && unitId == nullptr)
    {
      return false;
    }
    if (unitId == nullptr)
    {
      continue;
    }
    const CKelmoraID* before = position % 2 == 1 ? UnitAt(records, position - 1) : nullptr;
    if (before != nullptr && *before == *unitId &&
        validator->GetRecords()[static_cast<std::size_t>(position)].IsOccupied())
    {
      // The partner place of a big unit placed at the position before.
      continue;
    }
    if (placed->Contains(*unitId) || validator->PlaceUnit(*unitId, position, map) != 0)
    {
      return false;
    }
    placed->Insert(*unitId);
  }
  return true;
}
}

CVisitorReOrderGroup::CVisitorReOrderGroup(const CKelmoraID& groupOwnerId,
                                           const CUnitPosValidator::Records& positions,
                                           IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_groupOwnerId(groupOwnerId), m_positions(positions)
{
}

bool CVisitorReOrderGroup::Check(const CKelUnitList* units) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelUnitGroup* group = GetUnitGroup(map, m_groupOwnerId);
  if (group == nullptr)
  {
    return false;
  }
  CKelUnitGroup::IdSet placed;
  CUnitPosValidator validator;
  if (!ArrangeAfresh(m_positions, map, &placed, &validator))
  {
    return false;
  }
  // Every place the records fill, the fresh arrangement fills with the same
  // unit, so a big unit's partner place is never left out or given away.
  for (int position = 0; position < CUnitPosValidator::kPositionCount; ++position)
  {
    const CKelmoraID* wanted = UnitAt(m_positions, position);
    const CKelmoraID* got = UnitAt(validator.GetRecords(), position);
    if (!CKelmoraID::Equal(wanted, got))
    {
      return false;
    }
  }
  CKelUnitGroup::IdSet own;
  group->CollectUnitIds(&own);
  if (own.Size() != placed.Size())
  {
    return false;
  }
  for (const CKelmoraID& unitId : placed)
  {
    if (!own.Contains(unitId) || units->Find(unitId) == units->End())
    {
      return false;
    }
  }
  return true;
}

bool CVisitorReOrderGroup::VisitUnitList(int mode, CKelUnitList* units)
{
  if (mode == kCheck)
  {
    return Check(units);
  }
  CKelUnitGroup* group = GetUnitGroup(GetObjectMap(), m_groupOwnerId);
  return group->SetPositions(this, m_positions);
}

bool ApplyReOrderGroup(const CKelmoraID& groupOwnerId, const CUnitPosValidator::Records& positions,
                       IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorReOrderGroup visitor(groupOwnerId, positions, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
