#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_o_c_s.h"
#include "Base/Containers/ky_vector.h"
#include "Scenario/Units/CUnitPosValidator.h"

#include <array>

class CScenarioVisitor;
class IKelmoraObjectMap;
class IKelmoraStream;
class IKelmoraStreamEnv;

// The six positions in which the units of a stack, a garrison or a ruin's
// guards stand, and the identifiers of those units in the order they
// joined. A big unit is listed once and stands at its anchor (an even
// position) and the partner after it. The group belongs to its owner, which
// streams it under its own identifier; the owners' groups add what they
// allow (capacity, kinds of unit). Changes go through the change visitors,
// which test them on a CUnitPosValidator first.
class CKelUnitGroup
{
public:
  static constexpr const char* kStreamName = "SUGroup.dbf";
  static constexpr int kPositionCount = CUnitPosValidator::kPositionCount;
  using IdSet = ky_o_c_s<CKelmoraID>;

  CKelUnitGroup();
  CKelUnitGroup(const CKelUnitGroup&) = delete;
  CKelUnitGroup& operator=(const CKelUnitGroup&) = delete;
  virtual ~CKelUnitGroup();

  // The first unit of an empty group; with a null unit only whether the
  // group is empty.
  virtual bool AddFirstUnit(const CKelmoraID* unitId, int position, IKelmoraObjectMap* map);
  // Removes and destroys every unit, first of the list first, each through
  // the change visitor so the rest of the scenario lets it go too; stops at
  // the first refusal, leaving the units not yet removed.
  virtual bool RemoveAllUnits(const CKelmoraID& ownerId, IKelmoraObjectMap* map);
  // The record of the group under the owner's identifier: the units (at
  // most six) and for each position the index of its unit in the list.
  virtual bool Stream(IKelmoraStreamEnv* env, const CKelmoraID& ownerId);
  // The places the group may fill.
  virtual int GetCapacity(const IKelmoraObjectMap* map) const;
  virtual int GetUnitCount(const IKelmoraObjectMap* map) const;
  // The index-th unit of the list, null out of range.
  virtual const CKelmoraID* GetUnitId(int index) const;
  virtual void CollectUnitIds(IdSet* ids) const;
  // The unit at a position, null when empty or out of range.
  virtual const CKelmoraID* GetUnitIdAt(int position) const;
  // GetCapacity minus GetUsedPlaces, not below 0.
  virtual int GetFreeCapacity(const IKelmoraObjectMap* map) const;
  // Occupied positions (a big unit counts two).
  virtual int GetUsedPlaces(const IKelmoraObjectMap* map) const;
  // The lowest position of the unit (a big unit's anchor), -1 when absent.
  virtual int GetPosition(const CKelmoraID& unitId) const;
  // The six positions as validator records.
  virtual void ExportPositions(CUnitPosValidator::Records* records, const IKelmoraObjectMap* map) const;
  // Places a unit of the map (a soldier) at a free position that suits its
  // size. Capacity is the caller's check.
  virtual bool AddUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId, int position,
                       IKelmoraObjectMap* map);
  virtual bool RemoveUnit(CScenarioVisitor* visitor, const CKelmoraID& unitId, IKelmoraObjectMap* map);
  // Exchanges the unit's position with the target's (with their partners
  // when either is big); the callers validate first.
  virtual bool SwapPositions(CScenarioVisitor* visitor, const CKelmoraID& unitId, int position,
                             IKelmoraObjectMap* map);
  // Takes the arrangement of validator records; the unit list stays.
  virtual bool SetPositions(CScenarioVisitor* visitor, const CUnitPosValidator::Records& records);
  virtual bool CanAddUnitType(const IKelmoraObjectMap* map, const CKelmoraID& typeId) const;
  virtual bool CanRemoveUnitId(const IKelmoraObjectMap* map, const CKelmoraID& unitId) const;
  // Whether units of the entering types fit once the leaving units are gone;
  // any of the four may be null.
  virtual bool CheckPlaces(const IKelmoraObjectMap* map, const CKelmoraID* enteringA,
                           const CKelmoraID* enteringB, const CKelmoraID* leavingX,
                           const CKelmoraID* leavingY) const;

protected:
  // The position at which a unit taking that many places (1 small, 2 big)
  // would take the place of a unit of the group: the old unit's own
  // position, for a big unit the even position of its column, whose two
  // places must be free or the old unit's; -1 when the old unit is not in
  // the group or the new one does not fit there.
  int GetReplacePosition(const CKelmoraID& oldId, int places) const;
  // Puts a soldier of the map that is not in the group in the place of a
  // unit of the group: it takes the old unit's index in the list and the
  // position GetReplacePosition gives; the old unit leaves the group.
  bool ReplaceUnit(const CKelmoraID& oldId, const CKelmoraID& newId, IKelmoraObjectMap* map);

private:
  bool IsPositionFree(int position) const { return !m_positions[static_cast<std::size_t>(position)]; }
  void SetPosition(int position, const CKelmoraID* unitId);
  bool StreamUnits(IKelmoraStream* stream);
  bool StreamPositions(IKelmoraStream* stream);

  ky_vector<CKelmoraID> m_units;
  std::array<OwnerPtr<CKelmoraID>, kPositionCount> m_positions;
};
