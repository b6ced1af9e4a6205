#pragma once

#include "Base/CKelmoraID.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class CBattleStateBlock;
class IAttack;
class IKelmoraObjectMap;

// The status bits of a unit in a battle, by bit number.
enum class BattleStatus : int
{
  // Dead and already counted for experience.
  Counted = 0,
  // Out of the battle.
  Fallen = 1,
  Paralysed = 2,
  Petrified = 3,
  Boost1 = 4,
  Boost2 = 5,
  Boost3 = 6,
  // Left the battle by retreating.
  Fled = 7,
  // Leaves on its next turn.
  Retreating = 8,
  NotTakingPart = 9,
};

// One unit's part in a battle, 20 bytes.
struct BattleUnitEntry
{
  CKelmoraID unitId;
  // 1 attacker, 0 defender.
  uint8_t side = 0;
  // The unit's position 0..5 in its group.
  uint8_t position = 0;
  uint8_t reserved1[2] = {};
  // The unit whose paralysis, petrification or fear holds this one.
  CKelmoraID effectSource;
  uint16_t status = 0;
  int16_t hitPoints = 0;
  uint16_t xpGain = 0;
  // One bit per attack source whose once-only ward has been spent.
  uint8_t wardsUsed = 0;
  uint8_t reserved2 = 0;

  bool IsFree() const { return !unitId.IsValid(); }
  bool HasStatus(BattleStatus bit) const { return (status & StatusMask(bit)) != 0; }
  static uint16_t StatusMask(BattleStatus bit) { return static_cast<uint16_t>(1u << static_cast<int>(bit)); }
};

// The whole record as it travels: 312 bytes in this order, every number
// little-endian on the wire. The reserved bytes travel unchanged.
struct BattleStateRecord
{
  static constexpr int kUnitCount = 12;
  static constexpr int kProtectionCount = 2;

  BattleUnitEntry units[kUnitCount];
  CKelmoraID toAct[kUnitCount];
  CKelmoraID attackerGroupId;
  CKelmoraID defenderGroupId;
  CKelmoraID protectionModifiers[kProtectionCount];
  uint8_t round = 0;
  uint8_t reserved1 = 0;
  uint16_t actionCount = 0;
  uint8_t healingPhase = 0;
  uint8_t surrendered = 0;
  uint8_t reserved2[2] = {};
};

static_assert(std::is_standard_layout_v<BattleUnitEntry> && std::is_trivially_copyable_v<BattleUnitEntry>);
static_assert(sizeof(BattleUnitEntry) == 20);
static_assert(offsetof(BattleUnitEntry, unitId) == 0 && offsetof(BattleUnitEntry, side) == 4 &&
              offsetof(BattleUnitEntry, position) == 5 && offsetof(BattleUnitEntry, reserved1) == 6 &&
              offsetof(BattleUnitEntry, effectSource) == 8 && offsetof(BattleUnitEntry, status) == 12 &&
              offsetof(BattleUnitEntry, hitPoints) == 14 && offsetof(BattleUnitEntry, xpGain) == 16 &&
              offsetof(BattleUnitEntry, wardsUsed) == 18 && offsetof(BattleUnitEntry, reserved2) == 19);
static_assert(std::is_standard_layout_v<BattleStateRecord> &&
              std::is_trivially_copyable_v<BattleStateRecord>);
static_assert(sizeof(BattleStateRecord) == 312);
static_assert(offsetof(BattleStateRecord, units) == 0 && offsetof(BattleStateRecord, toAct) == 240 &&
              offsetof(BattleStateRecord, attackerGroupId) == 288 &&
              offsetof(BattleStateRecord, defenderGroupId) == 292 &&
              offsetof(BattleStateRecord, protectionModifiers) == 296 &&
              offsetof(BattleStateRecord, round) == 304 && offsetof(BattleStateRecord, reserved1) == 305 &&
              offsetof(BattleStateRecord, actionCount) == 306 &&
              offsetof(BattleStateRecord, healingPhase) == 308 &&
              offsetof(BattleStateRecord, surrendered) == 309 &&
              offsetof(BattleStateRecord, reserved2) == 310);

// The complete state of one battle between two unit groups: the units on
// both sides with their places, hit points, status and gains, the order of
// those still to act this round, the round and action counters and the
// battle-wide flags. A plain value: copies carry every byte.
class CBattleState
{
public:
  static constexpr int kSize = 312;
  static constexpr int kUnitCount = BattleStateRecord::kUnitCount;

  // A cleared state.
  CBattleState();
  // A state holding exactly that record.
  explicit CBattleState(const BattleStateRecord& record);
  // A new battle: both groups' units, the attacker's first.
  CBattleState(const IKelmoraObjectMap* map, const CKelmoraID& attackerGroupId,
               const CKelmoraID& defenderGroupId);

  // Every entry, turn slot, group and modifier slot free; counters and flags
  // zero; reserved bytes zero.
  void Clear();

  // The record's wire form, field by field.
  void Write(CBattleStateBlock* block) const;
  void Write(uint8_t* bytes) const;
  // Takes the record from its wire form. False, the state unchanged, when
  // the record is malformed: an identifier whose bits name none, a side
  // other than 0 or 1, a position off the group, a flag other than 0 or 1,
  // unused status bits, a unit twice, or a turn slot naming no unit of the
  // battle.
  bool Read(const CBattleStateBlock& block);
  bool Read(const uint8_t* bytes);

  const BattleStateRecord& GetRecord() const { return m_record; }

  CKelmoraID GetAttackerGroupId() const { return m_record.attackerGroupId; }
  CKelmoraID GetDefenderGroupId() const { return m_record.defenderGroupId; }
  int GetRound() const { return m_record.round; }
  void NextRound() { ++m_record.round; }
  int GetActionCount() const { return m_record.actionCount; }
  void CountAction() { ++m_record.actionCount; }
  // The extra healing turn after one side fell.
  void SetPhaseFlag(bool on) { m_record.healingPhase = on ? 1 : 0; }
  bool GetPhaseFlag() const { return m_record.healingPhase != 0; }
  void SetSurrendered(bool on) { m_record.surrendered = on ? 1 : 0; }
  bool IsSurrendered() const { return m_record.surrendered != 0; }

  // The units of a group from its last index to its first, into the free
  // entries from the first; never past the twelfth. Units without hit
  // points enter fallen and counted.
  void FillBattleGroup(const IKelmoraObjectMap* map, const CKelmoraID& groupId, bool attacker);

  const BattleUnitEntry* FindUnit(const CKelmoraID& unitId) const;
  // Copies of the used entries in entry order.
  std::vector<BattleUnitEntry> GetUnitEntries() const;
  // Lookups of an absent unit answer false or 0; changes of one do nothing.
  bool IsAttackerUnit(const CKelmoraID& unitId) const;
  bool HasUnitStatus(const CKelmoraID& unitId, BattleStatus bit) const;
  void SetUnitStatus(const CKelmoraID& unitId, BattleStatus bit, bool on);
  void SetUnitHitPoints(const CKelmoraID& unitId, int hitPoints);
  int GetUnitXpGain(const CKelmoraID& unitId) const;
  // Negative gains are kept as 0.
  void SetUnitXpGain(const CKelmoraID& unitId, int value);
  void SetEffectSource(const CKelmoraID& unitId, const CKelmoraID& sourceId);
  // The unit's once-only ward against the attack's source.
  bool HasSourceFlag(const CKelmoraID& unitId, const IAttack& attack) const;
  void SetSourceFlag(const CKelmoraID& unitId, const IAttack& attack);

  // The ids of the used turn slots in slot order.
  std::vector<CKelmoraID> GetUnitsToAct() const;
  // Into the first free slot; nothing when all are used.
  void AddUnitToAct(const CKelmoraID& unitId);
  // False when no slot holds the unit.
  bool RemoveUnitToAct(const CKelmoraID& unitId);

  // The first two identifiers of the list, in order; free slots for fewer.
  void SetProtectionModifiers(const std::vector<CKelmoraID>& modifiers);
  std::vector<CKelmoraID> GetProtectionModifiers() const;

  friend bool operator==(const CBattleState& a, const CBattleState& b);

private:
  BattleUnitEntry* FindEntry(const CKelmoraID& unitId);
  bool IsWellFormed() const;

  BattleStateRecord m_record;
};

static_assert(sizeof(CBattleState) == CBattleState::kSize && std::is_trivially_copyable_v<CBattleState>);

// The bit of an attack source in a unit's wards: weapon 0, mind 1, life 2,
// death 3, fire 4, water 5, air 6, earth 7; any other source 0.
int AttackSourceIndex(const IAttack& attack);
