/*
 * Keeps a group's units in two structures that have to agree: a list of identifiers in joining
 * order, and six slots that each own a copy of the identifier standing there. Adding, removing and
 * replacing test everything first and then change both, so a refused call leaves the group as it
 * was; swapping and taking over validator records touch the slots alone. Streaming writes the list
 * first and then the slots as indexes into it, so reading has to follow the same order. Whether a
 * unit is small or big is not stored here but asked of its type, mostly through the map.
 */
#include "Scenario/Units/CKelUnitGroup.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Units/CVisitorRmvUnitFromGroup.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const char* kUnitFields[CKelUnitGroup::kPositionCount] = {"UNIT_0", "UNIT_1", "UNIT_2",
                                                                    "UNIT_3", "UNIT_4", "UNIT_5"};
constexpr const char* kPositionFields[CKelUnitGroup::kPositionCount] = {"POS_0", "POS_1", "POS_2",
                                                                        "POS_3", "POS_4", "POS_5"};

bool IsPosition(int position)
{
  return position >= 0 && position < CKelUnitGroup::kPositionCount;
}

std::size_t Slot(int position)
{
  return static_cast<std::size_t>(position);
}

// The places a unit of the map takes: 0 for none, 1 small, 2 big.
int PlacesOfUnit(const IKelmoraObjectMap* map, const CKelmoraID* unitId)
{
  return GetPlacesOfType(GetUnitTypeId(unitId, map));
}
}

CKelUnitGroup::CKelUnitGroup()
{
  // Room for all six identifiers at once, so the list does not reallocate as it fills up to that
  // size.
  m_units.reserve(kPositionCount);
}

CKelUnitGroup::~CKelUnitGroup() = default;

void CKelUnitGroup::SetPosition(int position, const CKelmoraID* unitId)
{
  // The slot gets its own copy, made before the old identifier is released, so the argument may
  // point into the list. The position is not checked here; callers have to pass 0 to 5.
  m_positions[Slot(position)].Reset(unitId != nullptr ? new CKelmoraID(*unitId) : nullptr);
}

bool CKelUnitGroup::RemoveAllUnits(const CKelmoraID& ownerId, IKelmoraObjectMap* map)
{
  while (GetUnitCount(map) > 0)
  {
    // A copy, not the pointer: GetUnitId points into the list, and the removal erases that very
    // element and shifts the rest.
    const CKelmoraID first = *GetUnitId(0);
    if (!ApplyRmvUnitFromGroup(first, ownerId, map, CScenarioVisitor::kChange))
    {
      return false;
    }
    // A removal that reports success must have taken the unit out; anything
    // else would never end.
    if (GetUnitCount(map) > 0 && *GetUnitId(0) == first)
    {
      return false;
    }
  }
  return true;
}

bool CKelUnitGroup::AddFirstUnit(const CKelmoraID* unitId, int position, IKelmoraObjectMap* map)
{
  if (!m_units.empty())
  {
    return false;
  }
  // The list being empty already answers the question for a null unit; a real one still has to
  // pass all the tests of AddUnit.
  return unitId == nullptr || AddUnit(nullptr, *unitId, position, map);
}

int CKelUnitGroup::GetCapacity(const IKelmoraObjectMap* /*map*/) const
{
  return kPositionCount;
}

int CKelUnitGroup::GetUnitCount(const IKelmoraObjectMap* /*map*/) const
{
  return static_cast<int>(m_units.size());
}

const CKelmoraID* CKelUnitGroup::GetUnitId(int index) const
{
  // The pointer leads into the list itself, so it must not be kept across a call that adds,
  // removes or reads units.
  return index >= 0 && static_cast<std::size_t>(index) < m_units.size()
             ? &m_units[static_cast<std::size_t>(index)]
             : nullptr;
}

void CKelUnitGroup::CollectUnitIds(IdSet* ids) const
{
  if (ids == nullptr)
  {
    return;
  }
  for (const CKelmoraID& id : m_units)
  {
    ids->Insert(id);
  }
}

const CKelmoraID* CKelUnitGroup::GetUnitIdAt(int position) const
{
  return IsPosition(position) ? m_positions[Slot(position)].Get() : nullptr;
}

int CKelUnitGroup::GetFreeCapacity(const IKelmoraObjectMap* map) const
{
  // The clamp matters when an owner's group reports a smaller capacity than the six positions:
  // with capacity 3 and 4 places filled the answer is 0, not -1.
  return std::max(GetCapacity(map) - GetUsedPlaces(map), 0);
}

int CKelUnitGroup::GetUsedPlaces(const IKelmoraObjectMap* /*map*/) const
{
  // Filled slots are counted rather than listed units, so two small units and one big one give 4.
  return static_cast<int>(std::count_if(m_positions.begin(), m_positions.end(),
                                        [](const OwnerPtr<CKelmoraID>& id)
                                        { return static_cast<bool>(id); }));
}

int CKelUnitGroup::GetPosition(const CKelmoraID& unitId) const
{
  // The ascending scan is what makes a big unit answer with its anchor: standing at 2 and 3 it is
  // found at 2 first. RemoveUnit relies on this.
  for (int position = 0; position < kPositionCount; ++position)
  {
    if (m_positions[Slot(position)] && *m_positions[Slot(position)] == unitId)
    {
      return position;
    }
  }
  return -1;
}

void CKelUnitGroup::ExportPositions(CUnitPosValidator::Records* records, const IKelmoraObjectMap* map) const
{
  if (records == nullptr)
  {
    return;
  }
  // Positions have to be visited in ascending order, because a partner place copies the record
  // that its anchor was given one step earlier.
  for (int position = 0; position < kPositionCount; ++position)
  {
    CUnitPosValidator::Record& record = (*records)[Slot(position)];
    const CKelmoraID* unitId = m_positions[Slot(position)].Get();
    const CKelmoraID* typeId = GetUnitTypeId(unitId, map);
    // Besides an empty slot this covers a unit whose type cannot be found; it too is exported as
    // an empty record.
    if (typeId == nullptr)
    {
      record = CUnitPosValidator::Record();
      continue;
    }
    const CKelmoraID* before = position > 0 ? m_positions[Slot(position - 1)].Get() : nullptr;
    // Only odd positions can be partners. A big unit at 2 and 3 gets new identifiers at 2, and at
    // 3 the same identifier in slot 2 leads to sharing that record.
    if (position % 2 == 1 && before != nullptr && *before == *unitId)
    {
      // The partner place of a big unit shares its anchor's record.
      record = (*records)[Slot(position - 1)];
      continue;
    }
    record.unitId = SmartPtr<CKelmoraID>(new CKelmoraID(*unitId));
    record.typeId = SmartPtr<CKelmoraID>(new CKelmoraID(*typeId));
  }
}

bool CKelUnitGroup::AddUnit(CScenarioVisitor* /*visitor*/, const CKelmoraID& unitId, int position,
                            IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  // The range test has to come before IsPositionFree, which indexes the slots unchecked.
  // GetPosition keeps a unit from being listed twice.
  if (!IsPosition(position) || unit == nullptr || CastToSoldier(unit->GetUnitType()) == nullptr ||
      GetPosition(unitId) != -1 || !IsPositionFree(position))
  {
    return false;
  }
  const bool big = IsBigUnitType(unit->GetUnitType());
  // A big unit needs an anchor position and an empty partner: at 2 it fills 2 and 3, while at 3 it
  // is refused even if both are empty.
  if (big && (!CanHoldBigUnit(position) || !IsPositionFree(GetPartnerPosition(position))))
  {
    return false;
  }
  m_units.push_back(unitId);
  SetPosition(position, &unitId);
  if (big)
  {
    SetPosition(GetPartnerPosition(position), &unitId);
  }
  return true;
}

bool CKelUnitGroup::RemoveUnit(CScenarioVisitor* /*visitor*/, const CKelmoraID& unitId,
                               IKelmoraObjectMap* map)
{
  const int position = GetPosition(unitId);
  auto listed = std::find(m_units.begin(), m_units.end(), unitId);
  if (position == -1 || listed == m_units.end())
  {
    return false;
  }
  SetPosition(position, nullptr);
  // GetPosition gave the lowest slot, so the other half of a big unit is the next one. The size is
  // asked of the map here, whereas ReplaceUnit clears by identifier and needs no size.
  if (IsBigUnit(map, unitId) && IsPosition(position + 1))
  {
    SetPosition(position + 1, nullptr);
  }
  m_units.erase(listed);
  return true;
}

int CKelUnitGroup::GetReplacePosition(const CKelmoraID& oldId, int places) const
{
  const int position = GetPosition(oldId);
  if (position == -1 || places < 1 || places > 2)
  {
    return -1;
  }
  if (places == 1)
  {
    // A small unit replacing a big one takes the anchor, and ReplaceUnit leaves the partner place
    // empty.
    return position;
  }
  // The old unit may stand on the odd side of its column. For a small unit at 3 replaced by a big
  // one the anchor is 2, and the result is -1 if another unit stands at 2.
  const int anchor = CanHoldBigUnit(position) ? position : GetPartnerPosition(position);
  for (const int place : {anchor, GetPartnerPosition(anchor)})
  {
    const CKelmoraID* occupant = GetUnitIdAt(place);
    if (!IsPosition(place) || (occupant != nullptr && *occupant != oldId))
    {
      return -1;
    }
  }
  return anchor;
}

bool CKelUnitGroup::ReplaceUnit(const CKelmoraID& oldId, const CKelmoraID& newId, IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &newId);
  if (unit == nullptr || !unit->IsCreated() || CastToSoldier(unit->GetUnitType()) == nullptr ||
      GetPosition(newId) != -1)
  {
    return false;
  }
  const bool big = IsBigUnitType(unit->GetUnitType());
  // The position has to be worked out while the old unit still stands in its slots, since it is
  // found through them.
  const int position = GetReplacePosition(oldId, big ? 2 : 1);
  auto listed = std::find(m_units.begin(), m_units.end(), oldId);
  if (position == -1 || listed == m_units.end())
  {
    return false;
  }
  // Clearing every slot with the old identifier frees both halves of a big unit, which matters
  // when the new unit is small and refills just one of them.
  for (auto& place : m_positions)
  {
    if (place && *place == oldId)
    {
      place.Reset();
    }
  }
  *listed = newId;
  SetPosition(position, &newId);
  if (big)
  {
    SetPosition(GetPartnerPosition(position), &newId);
  }
  return true;
}

bool CKelUnitGroup::SwapPositions(CScenarioVisitor* /*visitor*/, const CKelmoraID& unitId, int position,
                                  IKelmoraObjectMap* map)
{
  const int from = GetPosition(unitId);
  if (from == -1 || !IsPosition(position))
  {
    return false;
  }
  const CKelmoraID* occupant = GetUnitIdAt(position);
  // Either side being big is enough, because a big unit's two halves have to move together,
  // whether it is the one moved or the one displaced.
  const bool bigMoves = IsBigUnit(map, unitId) || (occupant != nullptr && IsBigUnit(map, *occupant));
  std::swap(m_positions[Slot(from)], m_positions[Slot(position)]);
  if (bigMoves)
  {
    // With a big unit at 0 and 1 and a small one at 3, moving the small one to 0 swaps 3 with 0
    // and then 2 with 1. The big unit ends at 2 and 3, the small one at 0. An empty target works
    // the same way, as a plain move.
    std::swap(m_positions[Slot(GetPartnerPosition(from))], m_positions[Slot(GetPartnerPosition(position))]);
  }
  return true;
}

bool CKelUnitGroup::SetPositions(CScenarioVisitor* /*visitor*/, const CUnitPosValidator::Records& records)
{
  for (int position = 0; position < kPositionCount; ++position)
  {
    const CUnitPosValidator::Record& record = records[Slot(position)];
    // The list is not compared with the records, so they have to hold the same units that the
    // group lists, as they do when they began as its own export.
    SetPosition(position, record.IsOccupied() ? record.unitId.Get() : nullptr);
  }
  return true;
}

bool CKelUnitGroup::CanAddUnitType(const IKelmoraObjectMap* /*map*/, const CKelmoraID& /*typeId*/) const
{
  return true;
}

bool CKelUnitGroup::CanRemoveUnitId(const IKelmoraObjectMap* /*map*/, const CKelmoraID& /*unitId*/) const
{
  return true;
}

bool CKelUnitGroup::CheckPlaces(const IKelmoraObjectMap* map, const CKelmoraID* enteringA,
                                const CKelmoraID* enteringB, const CKelmoraID* leavingX,
                                const CKelmoraID* leavingY) const
{
  const int entering = GetPlacesOfType(enteringA) + GetPlacesOfType(enteringB);
  const int leaving = PlacesOfUnit(map, leavingX) + PlacesOfUnit(map, leavingY);
  // With 5 of 6 places filled, a big unit may replace a small one: 2 <= 1 + 1. This compares
  // totals; whether two free places lie in one column is not looked at.
  return entering <= GetFreeCapacity(map) + leaving;
}

bool CKelUnitGroup::Stream(IKelmoraStreamEnv* env, const CKelmoraID& ownerId)
{
  // StreamId wants an identifier it can write to, so it gets a local copy and the caller's owner
  // identifier stays untouched.
  CKelmoraID owner = ownerId;
  return StreamRecord(env, kStreamName, nullptr,
                      [&](IKelmoraStream* stream) {
                        // The units have to come before the positions: when reading, each position
                        // is an index into the list that StreamUnits has just filled.
                        return stream->StreamId("GROUP_ID", &owner) && StreamUnits(stream) &&
                               StreamPositions(stream);
                      });
}

bool CKelUnitGroup::StreamUnits(IKelmoraStream* stream)
{
  if (stream->IsWriting())
  {
    if (m_units.size() > static_cast<std::size_t>(kPositionCount))
    {
      RecordStreamError(stream, "Too many units in a group '%d'", static_cast<int>(m_units.size()));
      return false;
    }
    for (int i = 0; i < kPositionCount; ++i)
    {
      // All six fields are written whatever the size of the list; those past its end get a null
      // identifier.
      CKelmoraID* id = static_cast<std::size_t>(i) < m_units.size() ? &m_units[Slot(i)] : nullptr;
      if (!stream->StreamOptionalId(kUnitFields[i], &id))
      {
        return false;
      }
    }
    return true;
  }
  // Both structures are emptied before the first field is read, so a failed read leaves the group
  // empty or partly filled, not as it was.
  m_units.clear();
  for (auto& position : m_positions)
  {
    position.Reset();
  }
  bool ended = false;
  for (const char* field : kUnitFields)
  {
    CKelmoraID* read = nullptr;
    if (!stream->StreamOptionalId(field, &read))
    {
      return false;
    }
    // The identifier that was read is owned from here on, so it is released even when it is not
    // added to the list.
    OwnerPtr<CKelmoraID> owned(read);
    // The first empty field ends the list, though the remaining fields are still read. With A in
    // UNIT_0, nothing in UNIT_1 and B in UNIT_2, the list holds just A.
    ended = ended || !owned;
    if (!ended)
    {
      m_units.push_back(*owned);
    }
  }
  return true;
}

bool CKelUnitGroup::StreamPositions(IKelmoraStream* stream)
{
  for (int position = 0; position < kPositionCount; ++position)
  {
    // The value -1 stands for an empty position in both directions. A big unit A at 0 and 1 and a
    // small B at 4, listed as A, B, are written as 0, 0, -1, -1, 1, -1.
    int index = -1;
    if (stream->IsWriting() && m_positions[Slot(position)])
    {
      index = static_cast<int>(std::find(m_units.begin(), m_units.end(), *m_positions[Slot(position)]) -
                               m_units.begin());
      // A search that ends at the end of the list yields its size as index, which means the slot
      // holds a unit the list does not know.
      if (static_cast<std::size_t>(index) == m_units.size())
      {
        char text[11];
        RecordStreamError(stream, "Unit '%s' of field '%s' is not in the group",
                          m_positions[Slot(position)]->ToString(text), kPositionFields[position]);
        return false;
      }
    }
    if (!stream->StreamInt(kPositionFields[position], &index))
    {
      return false;
    }
    if (stream->IsWriting() || index == -1)
    {
      continue;
    }
    // With two units listed, 0 and 1 are accepted and 2 is refused; the check protects the
    // indexing below.
    if (index < 0 || static_cast<std::size_t>(index) >= m_units.size())
    {
      RecordStreamError(stream, "Invalid unit index '%d', field '%s'", index, kPositionFields[position]);
      return false;
    }
    SetPosition(position, &m_units[Slot(index)]);
  }
  return true;
}
