#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/Features/IKelObjective.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"

#include <cstdint>
#include <vector>

class CKelInventory;
class CKelInventoryStack;
class CKelUnit;
class CKelUnitGroup;
class CKelUnitGroupStack;
class CScenarioVisitor;
class IKelmoraStream;
class IUsStackLeader;
class IUsUnit;
class TRaceType;

// A band of units on one map cell, led by its leader: where it stands, the
// movement points it has left, its facing, owner, the city it is inside, two
// equipment slots and its battle and upgrade counters. It owns its unit
// group and its inventory. An equipped item lays its unit modifier on the
// leader, or on every unit for a banner; units that join or leave gain or
// lose those modifiers. A stack is created exactly when its group exists.
class CKelStack : public IMapElement, public IKelObjective, public IKelScenarioObject
{
public:
  static constexpr const char* kStreamName = "SStack.dbf";
  static constexpr const char* kClassName = ".?AVCKelStack@@";
  // The identifier type of stacks ("KC").
  static constexpr int kIdType = 32;
  static constexpr int kSlotCount = 2;
  static constexpr int kMaxMovement = 100;
  static constexpr int kMaxFacing = 7;

  explicit CKelStack(const CKelmoraID* id);
  CKelStack(const CKelStack&) = delete;
  CKelStack& operator=(const CKelStack&) = delete;
  ~CKelStack() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  const MapPosition* GetPosition() const override { return &m_position; }
  const MapSize* GetSize() const override;
  bool IsObjective() const override { return m_objective != 0; }
  // The group ("SUGroup.dbf") and the inventory ("SInventr.dbf") under the
  // stack's identifier, then the stack's record in "SStack.dbf". Writing
  // needs a created stack; reading replaces the group and the inventory.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // Sets up a new stack around its leader unit (a stack leader of the map):
  // the group with the leader in it, the inventory, the cell, the owner and
  // the leader's full movement. A failure part way keeps what was done.
  bool Create(IKelmoraObjectMap* map, const CKelmoraID& leaderId, const CKelmoraID* ownerId,
              const MapPosition& position);
  // Back to not created: the group and the inventory go, the leader, the
  // owner and the equipment are cleared; the cell, inside and the counters
  // stay. The removal visitors take the units and items out first.
  bool Clear(IKelmoraObjectMap* map);

  bool IsCreated() const { return static_cast<bool>(m_group); }
  const CKelmoraID* GetLeaderId() const { return m_leader.Get(); }
  const CKelmoraID* GetOwnerId() const { return m_owner.Get(); }
  const CKelmoraID* GetInsideId() const { return m_inside.Get(); }
  int GetMovement() const { return m_movement; }
  int GetFacing() const { return m_facing; }
  int GetWins() const { return m_wins; }
  int GetDefeats() const { return m_defeats; }
  int GetUpgradeCount() const { return m_upgradeCount; }
  bool IsInvisible() const { return m_invisible; }
  bool IsAiIgnored() const { return m_aiIgnore; }
  // Editing: whether the computer players leave the stack alone.
  void SetAiIgnore(bool ignore) { m_aiIgnore = ignore; }
  // Editing: one mention more as an objective (staying at 255), or one less
  // (false at 0).
  bool ChangeObjectiveCount(bool add);
  CKelUnitGroupStack* GetGroup() const { return m_group.Get(); }
  CKelInventoryStack* GetInventory() const { return m_inventory.Get(); }
  // The item of slot 0, or of slot 1 for any positive slot; null for a
  // negative slot, an empty one, or an item no longer in the inventory.
  const CKelmoraID* GetEquippedItem(int slot) const;
  // Whether one of the slots holds the item.
  bool IsItemEquipped(const CKelmoraID& item) const;

  // Whether the leader may wear the item: an equipment item of the map whose
  // category the leader's abilities allow. False without a leader unit.
  bool CanEquipItem(const CKelmoraID* itemId, const IKelmoraObjectMap* map) const;
  // Questions about the leader unit; false or 0 without one.
  bool IsLeaderIllusion(const IKelmoraObjectMap* map) const;
  int GetLeaderMoveAllowance(const IKelmoraObjectMap* map) const;
  bool IsLeaderAlive(const IKelmoraObjectMap* map) const;
  bool HasLiveUnit(const IKelmoraObjectMap* map) const;
  // The leader unit of the map, or null.
  CKelUnit* FindLeader(const IKelmoraObjectMap* map) const;
  // The leader unit's modified type as stack leader, or null.
  IUsStackLeader* FindLeaderType(const IKelmoraObjectMap* map) const;

  // Changes, called by the change visitors. Each answers false and changes
  // nothing when a check refuses, except where said.
  // The stack's cell must lie on the map and, while the stack is inside a
  // city that records a stack, be that city's cell.
  bool SetPosition(const IKelmoraObjectMap* map, const MapPosition& position);
  bool SetPosition(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const MapPosition& position);
  bool SetFacing(int facing);
  // Movement plus delta within 0 and the leader's allowance; false without
  // a leader unit.
  bool ChangeMovement(const IKelmoraObjectMap* map, int delta);
  // A player of the map, or none.
  bool SetOwner(const IKelmoraObjectMap* map, const CKelmoraID* playerId);
  bool SetOwner(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID* playerId);
  // Into a city of the same owner that records this stack already; out of
  // it once the city no longer records a stack.
  bool EnterFortification(const IKelmoraObjectMap* map, CScenarioVisitor* visitor,
                          const CKelmoraID& fortificationId);
  bool ExitFortification(const IKelmoraObjectMap* map, CScenarioVisitor* visitor);
  // Puts an equipment item of the inventory into an empty slot (0 or 1) and
  // lays its effect on the stack; a failure of the effect keeps the slot
  // and the modifiers laid so far.
  bool EquipItem(IKelmoraObjectMap* map, CScenarioVisitor* visitor, const CKelmoraID& itemId, int slot);
  // Takes the effect of the slot's item off the stack and empties the slot.
  bool UnEquipItem(IKelmoraObjectMap* map, CScenarioVisitor* visitor, int slot);
  bool SetInvisible(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, bool invisible);
  // One more win or defeat, each staying at 255.
  bool AddBattleResult(CScenarioVisitor* visitor, bool won);
  // One upgrade more (staying at 255), or one less (false at 0).
  bool ChangeUpgradeCount(const IKelmoraObjectMap* map, CScenarioVisitor* visitor, bool up);
  // A unit whose modified type leads stacks, or none.
  bool SetLeaderId(const IKelmoraObjectMap* map, const CKelmoraID* unitId);
  // The effects of both slots laid on, or taken off, one unit of the group.
  bool AddEquipmentModifiers(IKelmoraObjectMap* map, const CKelmoraID& unitId);
  bool RemoveEquipmentModifiers(IKelmoraObjectMap* map, const CKelmoraID& unitId);
  // The modifiers that the stack's equipment lays on one of its units, slot
  // 0 first; false when the unit is not in the stack or an equipped item
  // gives no modifier.
  bool GetEquipmentModifiers(const IKelmoraObjectMap* map, const CKelmoraID& unitId,
                             std::vector<CKelmoraID>* modifiers) const;
  // Whether the effects of both slots can be laid on a unit of that type
  // joining the group (the effects of a leader's items when the type leads
  // stacks, a banner's on any type).
  bool CanCarryEquipment(const IKelmoraObjectMap* map, IUsUnit* type) const;

private:
  // The modifier that the item of the slot lays on the unit, or null (none
  // equipped, or not a banner and the unit not the leader); false as above.
  bool FindEquipmentModifier(const IKelmoraObjectMap* map, const CKelmoraID& unitId, int slot,
                             const CKelmoraID** modifier) const;
  bool ApplyEquipment(IKelmoraObjectMap* map, const CKelmoraID& unitId, int slot, bool layOn);
  bool ApplyEquipmentToStack(IKelmoraObjectMap* map, int slot, bool layOn);
  bool StreamFields(IKelmoraStream* stream);
  bool CheckFields(IKelmoraStream* stream) const;

  CKelmoraID m_id;
  MapPosition m_position{0, 0};
  OwnerPtr<CKelmoraID> m_leader;
  OwnerPtr<CKelUnitGroupStack> m_group;
  OwnerPtr<CKelInventoryStack> m_inventory;
  OwnerPtr<CKelmoraID> m_equipment[kSlotCount];
  OwnerPtr<CKelmoraID> m_owner;
  OwnerPtr<CKelmoraID> m_inside;
  uint8_t m_movement = 0;
  uint8_t m_facing = 0;
  uint8_t m_objective = 0;
  uint8_t m_wins = 0;
  uint8_t m_defeats = 0;
  uint8_t m_upgradeCount = 0;
  bool m_invisible = false;
  bool m_aiIgnore = false;
};

// The race of the stack's owner; null for a null stack or map, or a stack
// without owner.
const TRaceType* GetStackRaceType(const CKelStack* stack, const IKelmoraObjectMap* map);
