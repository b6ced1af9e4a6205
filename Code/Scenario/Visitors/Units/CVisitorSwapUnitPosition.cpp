/*
 * Exchanges units between two places by trying the result on position validators first and
 * touching the groups only afterwards. The check pass normalises the two ends, finds up to three
 * movers and arranges them on copies. The change pass finds the movers again from the normalised
 * ends and writes the result, as one new arrangement inside a single group or as removals followed
 * by additions between two. Both passes must run on the same visitor, check first, because the
 * swapped ends and m_crossed are set only there.
 */
#include "Scenario/Visitors/Units/CVisitorSwapUnitPosition.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitPlaces.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <utility>

namespace
{
bool IsPosition(int position)
{
  return position >= 0 && position < CUnitPosValidator::kPositionCount;
}

// The even position of the column.
int ColumnAnchor(int position)
{
  // An odd position goes back to its partner, so 3 gives 2, while 2 stays 2.
  return CanHoldBigUnit(position) ? position : GetPartnerPosition(position);
}

// No unit, or a unit of the object map.
bool IsNoneOrUnit(const IKelmoraObjectMap* map, const CKelmoraID* unitId)
{
  return unitId == nullptr || FindObjectAs<CKelUnit>(map, unitId) != nullptr;
}

bool IsBig(const IKelmoraObjectMap* map, const CKelmoraID* unitId)
{
  return unitId != nullptr && IsBigUnit(map, *unitId);
}

// Builds a working copy, so that the check pass can lift and land units without changing the
// group.
CUnitPosValidator PositionsOf(const CKelUnitGroup* group, const IKelmoraObjectMap* map)
{
  CUnitPosValidator::Records records;
  group->ExportPositions(&records, map);
  CUnitPosValidator validator;
  validator.CopyFrom(records);
  return validator;
}

// Takes a unit of the group off the validator; nothing for no unit.
bool Lift(CUnitPosValidator* validator, const CKelUnitGroup* group, const CKelmoraID* unitId)
{
  // The position is read from the group and not from the validator. The group does not change
  // while an arrangement is tried, so the order of the lifts does not matter.
  return unitId == nullptr || validator->ClearPlace(group->GetPosition(*unitId));
}

// Puts a unit on the validator; nothing for no unit.
bool Land(CUnitPosValidator* validator, const CKelmoraID* unitId, int position, const IKelmoraObjectMap* map)
{
  return unitId == nullptr || validator->PlaceUnit(*unitId, position, map) == CUnitPosValidator::kUsable;
}

bool CanLeave(const CKelUnitGroup* group, const CKelmoraID* unitId, const IKelmoraObjectMap* map)
{
  return unitId == nullptr || group->CanRemoveUnitId(map, *unitId);
}

bool CanJoin(const CKelUnitGroup* group, const CKelmoraID* unitId, const IKelmoraObjectMap* map)
{
  // The type id is dereferenced, so Check first makes sure with IsNoneOrUnit that each mover names
  // a unit of the object map.
  return unitId == nullptr || group->CanAddUnitType(map, *GetUnitTypeId(unitId, map));
}

bool Remove(CScenarioVisitor* visitor, CKelUnitGroup* group, const CKelmoraID* unitId, IKelmoraObjectMap* map)
{
  return unitId == nullptr || group->RemoveUnit(visitor, *unitId, map);
}

bool Add(CScenarioVisitor* visitor, CKelUnitGroup* group, const CKelmoraID* unitId, int position,
         IKelmoraObjectMap* map)
{
  return unitId == nullptr || group->AddUnit(visitor, *unitId, position, map);
}

// A copy that outlives the group's change of positions; none for no unit.
struct HeldId
{
  explicit HeldId(const CKelmoraID* id) : set(id != nullptr), value(set ? *id : CKelmoraID()) {}
  const CKelmoraID* Get() const { return set ? &value : nullptr; }

  // Must stay declared before value: members are initialised in the order of declaration, and the
  // initialiser of value reads set.
  bool set;
  CKelmoraID value;
};
}

CVisitorSwapUnitPosition::CVisitorSwapUnitPosition(int fromPosition, const CKelmoraID& fromGroupOwnerId,
                                                   int toPosition, const CKelmoraID& toGroupOwnerId,
                                                   IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_fromPosition(fromPosition), m_fromGroupOwnerId(fromGroupOwnerId),
      m_toPosition(toPosition), m_toGroupOwnerId(toGroupOwnerId)
{
}

bool CVisitorSwapUnitPosition::VisitUnitList(int mode, CKelUnitList* /*units*/)
{
  return mode == kCheck ? Check() : Change();
}

// Works out m_crossed from the places as they were asked for, since anchoring makes both even and
// loses the line. Example: a small unit at 1 is dropped on 2, where a big unit fills 2 and 3. The
// lines differ, so m_crossed is set; the ends become 0 and 2 and are then exchanged, giving from 2
// and to 0.
void CVisitorSwapUnitPosition::Normalise(const CKelUnitGroup* from, const CKelUnitGroup* to)
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelmoraID* fromUnit = from->GetUnitIdAt(m_fromPosition);
  const CKelmoraID* toUnit = to->GetUnitIdAt(m_toPosition);
  const bool fromBig = IsBig(map, fromUnit);
  const bool toBig = IsBig(map, toUnit);
  // A small unit dropped on the other line of a big unit's column.
  m_crossed =
      m_fromPosition % 2 != m_toPosition % 2 && fromUnit != nullptr && toUnit != nullptr && !fromBig && toBig;
  if (fromBig || toBig)
  {
    m_fromPosition = ColumnAnchor(m_fromPosition);
    m_toPosition = ColumnAnchor(m_toPosition);
  }
  if (toBig)
  {
    // Position and owner id must be exchanged together, or a position would be read in the wrong
    // group. When both units are big, this only exchanges their roles.
    std::swap(m_fromPosition, m_toPosition);
    std::swap(m_fromGroupOwnerId, m_toGroupOwnerId);
  }
}

CVisitorSwapUnitPosition::Movers CVisitorSwapUnitPosition::FindMovers(const CKelUnitGroup* from,
                                                                      const CKelUnitGroup* to) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  Movers movers;
  movers.first = from->GetUnitIdAt(m_fromPosition);
  movers.second = to->GetUnitIdAt(m_toPosition);
  if (IsBig(map, movers.first) && !IsBig(map, movers.second))
  {
    // In range, because Normalise has put the to-place of a big first unit on an even position: at
    // most 4, so 5 here. The second may be none while the third is a unit, when only the rear
    // place of the pair is taken.
    movers.third = to->GetUnitIdAt(m_toPosition + 1);
  }
  return movers;
}

int CVisitorSwapUnitPosition::SecondLanding() const
{
  // With the big unit leaving 2 and 3, the second lands on 2 and the third on 3, or the other way
  // round when crossed. In the example at Normalise the dragged unit is the third, from place 1,
  // and so lands on 2, where it was dropped.
  return m_crossed ? GetPartnerPosition(m_fromPosition) : m_fromPosition;
}

int CVisitorSwapUnitPosition::ThirdLanding() const
{
  return m_crossed ? m_fromPosition : GetPartnerPosition(m_fromPosition);
}

bool CVisitorSwapUnitPosition::ArrangeOneGroup(const CKelUnitGroup* group, const Movers& movers,
                                               CUnitPosValidator* result) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  *result = PositionsOf(group, map);
  // Every mover is lifted before one lands, because they land on places that other movers leave.
  // Example: a big unit on 0 and 1 changes with small ones on 2 and 3; only after all three lifts
  // are 2 and 3 free for it, and 0 and 1 for them.
  return Lift(result, group, movers.first) && Lift(result, group, movers.second) &&
         Lift(result, group, movers.third) && Land(result, movers.first, m_toPosition, map) &&
         Land(result, movers.second, SecondLanding(), map) && Land(result, movers.third, ThirdLanding(), map);
}

bool CVisitorSwapUnitPosition::ArrangeTwoGroups(const CKelUnitGroup* from, const CKelUnitGroup* to,
                                                const Movers& movers) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  CUnitPosValidator toPositions = PositionsOf(to, map);
  CUnitPosValidator fromPositions = PositionsOf(from, map);
  // Each group has its own validator, so lifting needs to come before landing only within the same
  // group.
  return Lift(&toPositions, to, movers.second) && Lift(&toPositions, to, movers.third) &&
         Land(&toPositions, movers.first, m_toPosition, map) && Lift(&fromPositions, from, movers.first) &&
         Land(&fromPositions, movers.second, SecondLanding(), map) &&
         Land(&fromPositions, movers.third, ThirdLanding(), map);
}

bool CVisitorSwapUnitPosition::CheckTwoGroups(const CKelUnitGroup* from, const CKelUnitGroup* to,
                                              const Movers& movers) const
{
  const IKelmoraObjectMap* map = GetObjectMap();
  // When nothing comes back, the from-group only loses a unit and its places need no check.
  const bool back = movers.second != nullptr || movers.third != nullptr;
  // The cheap questions about leaving and joining come before the trial arrangement. CheckPlaces
  // is given the types that come in together with the units that go out, so that an exchange is
  // judged as a whole and not as a plain addition.
  return CanLeave(from, movers.first, map) && CanLeave(to, movers.second, map) &&
         CanLeave(to, movers.third, map) && CanJoin(to, movers.first, map) &&
         CanJoin(from, movers.second, map) && CanJoin(from, movers.third, map) &&
         to->CheckPlaces(map, GetUnitTypeId(movers.first, map), nullptr, movers.second, movers.third) &&
         (!back || from->CheckPlaces(map, GetUnitTypeId(movers.second, map), GetUnitTypeId(movers.third, map),
                                     movers.first, nullptr)) &&
         ArrangeTwoGroups(from, to, movers);
}

bool CVisitorSwapUnitPosition::Check()
{
  const IKelmoraObjectMap* map = GetObjectMap();
  const CKelUnitGroup* from = GetUnitGroup(map, m_fromGroupOwnerId);
  const CKelUnitGroup* to = GetUnitGroup(map, m_toGroupOwnerId);
  // Has to precede Normalise, which uses both groups without a null test and asks them for the
  // units at these positions.
  if (!IsPosition(m_fromPosition) || !IsPosition(m_toPosition) || from == nullptr || to == nullptr)
  {
    return false;
  }
  Normalise(from, to);
  // Normalise may have exchanged the owner ids, so the old pointers could stand for the wrong
  // ends.
  from = GetUnitGroup(map, m_fromGroupOwnerId);
  to = GetUnitGroup(map, m_toGroupOwnerId);
  const Movers movers = FindMovers(from, to);
  // A move from an empty place is refused, except onto a big unit: Normalise has then made the big
  // unit the first mover, and it moves into the empty column.
  if (movers.first == nullptr || !IsNoneOrUnit(map, movers.first) || !IsNoneOrUnit(map, movers.second) ||
      !IsNoneOrUnit(map, movers.third))
  {
    return false;
  }
  if (from == to)
  {
    CUnitPosValidator arranged;
    // A big unit dragged within its own column, say from 0 to 1, has both ends at 0 by now. That
    // succeeds without a change, and Change has the same shortcut.
    return m_fromPosition == m_toPosition || ArrangeOneGroup(from, movers, &arranged);
  }
  return CheckTwoGroups(from, to, movers);
}

bool CVisitorSwapUnitPosition::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelUnitGroup* from = GetUnitGroup(map, m_fromGroupOwnerId);
  CKelUnitGroup* to = GetUnitGroup(map, m_toGroupOwnerId);
  if (from == nullptr || to == nullptr)
  {
    return false;
  }
  if (from == to && m_fromPosition == m_toPosition)
  {
    return true;
  }
  const Movers movers = FindMovers(from, to);
  if (from == to)
  {
    CUnitPosValidator arranged;
    // All positions are set in one call, so the group never passes through a state with a mover
    // missing.
    return ArrangeOneGroup(from, movers, &arranged) && from->SetPositions(this, arranged.GetRecords());
  }
  // The groups' own pointers go with their units.
  const HeldId first(movers.first);
  const HeldId second(movers.second);
  const HeldId third(movers.third);
  // All removals come before the additions, so that the landing places are free in both groups.
  // From here on only the held ids are used, not the movers.
  return Remove(this, from, first.Get(), map) && Remove(this, to, second.Get(), map) &&
         Remove(this, to, third.Get(), map) && Add(this, to, first.Get(), m_toPosition, map) &&
         Add(this, from, second.Get(), SecondLanding(), map) &&
         Add(this, from, third.Get(), ThirdLanding(), map);
}

bool ApplySwapUnitPosition(int fromPosition, const CKelmoraID& fromGroupOwnerId, int toPosition,
                           const CKelmoraID& toGroupOwnerId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorSwapUnitPosition visitor(fromPosition, fromGroupOwnerId, toPosition, toGroupOwnerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
