/*
 * Keeps one battle's state in a fixed-size record and carries it to and from its 312-byte wire
 * form. A new battle is cleared, then filled with the attacker's units and after them the
 * defender's; later changes find a unit's entry by its identifier. Writing and reading share one
 * field-by-field transfer, so their order cannot drift apart. Free entries and free slots are
 * marked by the invalid identifier, and the searches here depend on that mark.
 */
#include "Server/Rules/CBattleState.h"

#include "Base/Streams/LittleEndian.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"

#include <algorithm>
#include <cstring>
#include <set>

// The block's bytes go straight to the cursor, which checks no bounds, so both sizes must agree.
static_assert(CBattleState::kSize == CBattleStateBlock::kSize);

namespace
{
constexpr int kGroupPositions = 6;
// Bits 0 to 9, Counted to NotTakingPart. A status added as bit 10 needs a wider mask here, or Read
// rejects every record that uses it.
constexpr uint16_t kUsedStatusBits = 0x03FF;

// Each field of the record in wire order, for writing and for reading: a
// cursor over the 312 bytes that moves by the field's size.
class RecordCursor
{
public:
  explicit RecordCursor(uint8_t* bytes) : m_bytes(bytes) {}

  void Byte(uint8_t& value, bool write)
  {
    if (write)
    {
      m_bytes[m_offset] = value;
    }
    else
    {
      value = m_bytes[m_offset];
    }
    m_offset += 1;
  }
  void Bytes(uint8_t* values, int count, bool write)
  {
    for (int i = 0; i < count; ++i)
    {
      Byte(values[i], write);
    }
  }
  void Word(uint16_t& value, bool write)
  {
    if (write)
    {
      m_bytes[m_offset] = static_cast<uint8_t>(value);
      m_bytes[m_offset + 1] = static_cast<uint8_t>(value >> 8);
    }
    else
    {
      // Low byte first: the bytes 0x34, 0x12 give 0x1234.
      value = static_cast<uint16_t>(m_bytes[m_offset] | m_bytes[m_offset + 1] << 8);
    }
    m_offset += 2;
  }
  void SignedWord(int16_t& value, bool write)
  {
    // Passes through an unsigned copy so that Word serves both directions; on a write the value is
    // assigned back unchanged.
    auto bits = static_cast<uint16_t>(value);
    Word(bits, write);
    value = static_cast<int16_t>(bits);
  }
  void Id(CKelmoraID& value, bool write)
  {
    if (write)
    {
      PutLE32(m_bytes + m_offset, value.GetValue());
    }
    else
    {
      const uint32_t bits = GetLE32(m_bytes + m_offset);
      value = CKelmoraID::FromValue(bits);
      // FromValue may not keep bits that name no identifier, so the value is compared with what
      // was read. One mismatch keeps the flag false for the rest of the record.
      m_allIdsRead = m_allIdsRead && value.GetValue() == bits;
    }
    m_offset += 4;
  }
  // False once a read identifier's bits named no identifier (nor the
  // invalid one): it would not travel back as it came.
  bool AllIdsRead() const { return m_allIdsRead; }

private:
  uint8_t* m_bytes;
  int m_offset = 0;
  bool m_allIdsRead = true;
};

void TransferEntry(RecordCursor& cursor, BattleUnitEntry& entry, bool write)
{
  cursor.Id(entry.unitId, write);
  cursor.Byte(entry.side, write);
  cursor.Byte(entry.position, write);
  cursor.Bytes(entry.reserved1, 2, write);
  cursor.Id(entry.effectSource, write);
  cursor.Word(entry.status, write);
  cursor.SignedWord(entry.hitPoints, write);
  cursor.Word(entry.xpGain, write);
  cursor.Byte(entry.wardsUsed, write);
  cursor.Byte(entry.reserved2, write);
}

// The record to bytes (write) or bytes to the record, field by field; false
// when a read identifier was malformed.
bool TransferRecord(uint8_t* bytes, BattleStateRecord& record, bool write)
{
  // The order of these calls is the wire format: 12 entries of 20 bytes, 12 turn slots of 4, two
  // group and two modifier identifiers, then 8 bytes of counters, flags and reserve, 312 in all.
  // Moving a call changes the format for both directions.
  RecordCursor cursor(bytes);
  for (BattleUnitEntry& entry : record.units)
  {
    TransferEntry(cursor, entry, write);
  }
  for (CKelmoraID& id : record.toAct)
  {
    cursor.Id(id, write);
  }
  cursor.Id(record.attackerGroupId, write);
  cursor.Id(record.defenderGroupId, write);
  for (CKelmoraID& id : record.protectionModifiers)
  {
    cursor.Id(id, write);
  }
  cursor.Byte(record.round, write);
  cursor.Byte(record.reserved1, write);
  cursor.Word(record.actionCount, write);
  cursor.Byte(record.healingPhase, write);
  cursor.Byte(record.surrendered, write);
  cursor.Bytes(record.reserved2, 2, write);
  return cursor.AllIdsRead();
}

bool IsFlag(uint8_t value)
{
  return value <= 1;
}

bool IsWellFormedEntry(const BattleUnitEntry& entry)
{
  // The side, the position and the status bits are checked; hit points, gains and wards may hold
  // any value.
  return IsFlag(entry.side) && entry.position < kGroupPositions && (entry.status & ~kUsedStatusBits) == 0;
}

// Keeps the later cast to 16 bits from wrapping: 40000 becomes 32767, not a negative number.
int ClampToInt16(int value)
{
  return std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX));
}

int ClampToUint16(int value)
{
  return std::clamp(value, 0, static_cast<int>(UINT16_MAX));
}
}

CBattleState::CBattleState()
{
  Clear();
}

CBattleState::CBattleState(const BattleStateRecord& record) : m_record(record) {}

CBattleState::CBattleState(const IKelmoraObjectMap* map, const CKelmoraID& attackerGroupId,
                           const CKelmoraID& defenderGroupId)
{
  Clear();
  m_record.attackerGroupId = attackerGroupId;
  m_record.defenderGroupId = defenderGroupId;
  FillBattleGroup(map, attackerGroupId, true);
  FillBattleGroup(map, defenderGroupId, false);
}

void CBattleState::Clear()
{
  // Zeroes the reserved bytes too, since they travel and count in operator==. The identifiers are
  // set afterwards because a free place is known by the invalid identifier.
  std::memset(static_cast<void*>(&m_record), 0, sizeof m_record);
  // A free entry is all zero but for its unit identifier.
  for (BattleUnitEntry& entry : m_record.units)
  {
    entry.unitId = CKelmoraID::Invalid();
  }
  std::fill(std::begin(m_record.toAct), std::end(m_record.toAct), CKelmoraID::Invalid());
  m_record.attackerGroupId = CKelmoraID::Invalid();
  m_record.defenderGroupId = CKelmoraID::Invalid();
  std::fill(std::begin(m_record.protectionModifiers), std::end(m_record.protectionModifiers),
            CKelmoraID::Invalid());
}

void CBattleState::Write(CBattleStateBlock* block) const
{
  Write(block->GetBytes());
}

void CBattleState::Write(uint8_t* bytes) const
{
  // The transfer takes its fields by non-const reference for both directions, so a const state
  // hands it a copy.
  BattleStateRecord copy = m_record;
  TransferRecord(bytes, copy, true);
}

bool CBattleState::Read(const CBattleStateBlock& block)
{
  return Read(block.GetBytes());
}

bool CBattleState::Read(const uint8_t* bytes)
{
  uint8_t copy[kSize];
  std::memcpy(copy, bytes, sizeof copy);
  // Read into a separate state, so that a failure halfway leaves this one as it was.
  CBattleState read;
  if (!TransferRecord(copy, read.m_record, false) || !read.IsWellFormed())
  {
    return false;
  }
  *this = read;
  return true;
}

bool CBattleState::IsWellFormed() const
{
  if (!IsFlag(m_record.healingPhase) || !IsFlag(m_record.surrendered))
  {
    return false;
  }
  std::set<CKelmoraID> units;
  for (const BattleUnitEntry& entry : m_record.units)
  {
    // A free entry is skipped whatever its other fields hold. A failed insert means that the unit
    // already has an entry.
    if (!entry.IsFree() && (!IsWellFormedEntry(entry) || !units.insert(entry.unitId).second))
    {
      return false;
    }
  }
  std::set<CKelmoraID> toAct;
  for (const CKelmoraID& id : m_record.toAct)
  {
    // Needs the finished set of units from the loop above. Free slots may stand anywhere between
    // used ones.
    if (id.IsValid() && (units.count(id) == 0 || !toAct.insert(id).second))
    {
      return false;
    }
  }
  return true;
}

void CBattleState::FillBattleGroup(const IKelmoraObjectMap* map, const CKelmoraID& groupId, bool attacker)
{
  const CKelUnitGroup* group = GetUnitGroup(map, groupId);
  if (group == nullptr)
  {
    return;
  }
  // Starts from the first entry on each call, and the search below steps over used ones: after an
  // attacker with 4 units in entries 0 to 3, the defender's begin at entry 4.
  BattleUnitEntry* next = std::begin(m_record.units);
  for (int index = group->GetUnitCount(map) - 1; index >= 0; --index)
  {
    const CKelmoraID* unitId = group->GetUnitId(index);
    const CKelUnit* unit = unitId != nullptr ? FindObjectAs<CKelUnit>(map, unitId) : nullptr;
    if (unit == nullptr)
    {
      // An index without a unit uses up no entry.
      continue;
    }
    next = std::find_if(next, std::end(m_record.units), [](const BattleUnitEntry& e) { return e.IsFree(); });
    if (next == std::end(m_record.units))
    {
      return;
    }
    *next = BattleUnitEntry{};
    next->unitId = *unitId;
    next->side = attacker ? 1 : 0;
    // Clamped to 0..5 so that the entry passes the position check in Read.
    next->position = static_cast<uint8_t>(std::clamp(group->GetPosition(*unitId), 0, kGroupPositions - 1));
    // Until an effect names another unit, the source is the unit itself.
    next->effectSource = *unitId;
    next->hitPoints = static_cast<int16_t>(ClampToInt16(unit->GetHp()));
    if (unit->GetHp() <= 0)
    {
      // Bits 0 and 1 together, status 3.
      next->status = BattleUnitEntry::StatusMask(BattleStatus::Counted) |
                     BattleUnitEntry::StatusMask(BattleStatus::Fallen);
    }
  }
}

const BattleUnitEntry* CBattleState::FindUnit(const CKelmoraID& unitId) const
{
  // Free entries hold the invalid identifier, so without this check the search would return one of
  // them as a unit.
  if (!unitId.IsValid())
  {
    return nullptr;
  }
  const auto* found = std::find_if(std::begin(m_record.units), std::end(m_record.units),
                                   [&](const BattleUnitEntry& e) { return e.unitId == unitId; });
  return found != std::end(m_record.units) ? found : nullptr;
}

BattleUnitEntry* CBattleState::FindEntry(const CKelmoraID& unitId)
{
  // Casting const away is sound because this method runs on a non-const state.
  return const_cast<BattleUnitEntry*>(std::as_const(*this).FindUnit(unitId));
}

std::vector<BattleUnitEntry> CBattleState::GetUnitEntries() const
{
  std::vector<BattleUnitEntry> entries;
  std::copy_if(std::begin(m_record.units), std::end(m_record.units), std::back_inserter(entries),
               [](const BattleUnitEntry& e) { return !e.IsFree(); });
  return entries;
}

bool CBattleState::IsAttackerUnit(const CKelmoraID& unitId) const
{
  const BattleUnitEntry* entry = FindUnit(unitId);
  return entry != nullptr && entry->side != 0;
}

bool CBattleState::HasUnitStatus(const CKelmoraID& unitId, BattleStatus bit) const
{
  const BattleUnitEntry* entry = FindUnit(unitId);
  return entry != nullptr && entry->HasStatus(bit);
}

void CBattleState::SetUnitStatus(const CKelmoraID& unitId, BattleStatus bit, bool on)
{
  if (BattleUnitEntry* entry = FindEntry(unitId))
  {
    const uint16_t mask = BattleUnitEntry::StatusMask(bit);
    // Other bits are kept: clearing Paralysed (0x0004) in 0x0005 leaves 0x0001.
    entry->status = static_cast<uint16_t>(on ? entry->status | mask : entry->status & ~mask);
  }
}

void CBattleState::SetUnitHitPoints(const CKelmoraID& unitId, int hitPoints)
{
  if (BattleUnitEntry* entry = FindEntry(unitId))
  {
    entry->hitPoints = static_cast<int16_t>(ClampToInt16(hitPoints));
  }
}

int CBattleState::GetUnitXpGain(const CKelmoraID& unitId) const
{
  const BattleUnitEntry* entry = FindUnit(unitId);
  return entry != nullptr ? entry->xpGain : 0;
}

void CBattleState::SetUnitXpGain(const CKelmoraID& unitId, int value)
{
  if (BattleUnitEntry* entry = FindEntry(unitId))
  {
    // Gains above 65535 are kept as 65535.
    entry->xpGain = static_cast<uint16_t>(ClampToUint16(value));
  }
}

void CBattleState::SetEffectSource(const CKelmoraID& unitId, const CKelmoraID& sourceId)
{
  if (BattleUnitEntry* entry = FindEntry(unitId))
  {
    entry->effectSource = sourceId;
  }
}

bool CBattleState::HasSourceFlag(const CKelmoraID& unitId, const IAttack& attack) const
{
  const BattleUnitEntry* entry = FindUnit(unitId);
  // Fire has index 4, so its ward is the bit 0x10.
  return entry != nullptr && (entry->wardsUsed & (1u << AttackSourceIndex(attack))) != 0;
}

void CBattleState::SetSourceFlag(const CKelmoraID& unitId, const IAttack& attack)
{
  if (BattleUnitEntry* entry = FindEntry(unitId))
  {
    // Only sets the bit; no method here clears a single ward again.
    entry->wardsUsed = static_cast<uint8_t>(entry->wardsUsed | 1u << AttackSourceIndex(attack));
  }
}

std::vector<CKelmoraID> CBattleState::GetUnitsToAct() const
{
  std::vector<CKelmoraID> ids;
  std::copy_if(std::begin(m_record.toAct), std::end(m_record.toAct), std::back_inserter(ids),
               [](const CKelmoraID& id) { return id.IsValid(); });
  return ids;
}

// The identifier is not checked here, while Read refuses a slot that repeats a unit or names one
// outside the battle. Callers must add only units that have an entry and are not already waiting.
void CBattleState::AddUnitToAct(const CKelmoraID& unitId)
{
  auto* slot = std::find(std::begin(m_record.toAct), std::end(m_record.toAct), CKelmoraID::Invalid());
  if (slot != std::end(m_record.toAct))
  {
    *slot = unitId;
  }
}

// The slot is freed in place and the others do not move up, so the next AddUnitToAct may fill this
// gap ahead of units added earlier.
bool CBattleState::RemoveUnitToAct(const CKelmoraID& unitId)
{
  // The invalid identifier would match a free slot and wrongly report a removal.
  auto* slot = unitId.IsValid() ? std::find(std::begin(m_record.toAct), std::end(m_record.toAct), unitId)
                                : std::end(m_record.toAct);
  if (slot == std::end(m_record.toAct))
  {
    return false;
  }
  *slot = CKelmoraID::Invalid();
  return true;
}

void CBattleState::SetProtectionModifiers(const std::vector<CKelmoraID>& modifiers)
{
  // Both slots are written on each call, so a shorter list leaves no earlier modifier behind.
  for (std::size_t i = 0; i < BattleStateRecord::kProtectionCount; ++i)
  {
    m_record.protectionModifiers[i] = i < modifiers.size() ? modifiers[i] : CKelmoraID::Invalid();
  }
}

std::vector<CKelmoraID> CBattleState::GetProtectionModifiers() const
{
  std::vector<CKelmoraID> ids;
  std::copy_if(std::begin(m_record.protectionModifiers), std::end(m_record.protectionModifiers),
               std::back_inserter(ids), [](const CKelmoraID& id) { return id.IsValid(); });
  return ids;
}

bool operator==(const CBattleState& a, const CBattleState& b)
{
  // Comparing raw bytes works because the record has no padding, as the asserted offsets show.
  // Reserved bytes and the order of entries count: the same units in other entries make unequal
  // states.
  return std::memcmp(&a.m_record, &b.m_record, sizeof a.m_record) == 0;
}

int AttackSourceIndex(const IAttack& attack)
{
  // The place in this array is the bit number stored in wardsUsed, which travels with the record,
  // so reordering it changes the meaning of stored wards. Eight sources fill the byte.
  const LAttackSource* sources[] = {&LAttackSource::L_WEAPON, &LAttackSource::L_MIND, &LAttackSource::L_LIFE,
                                    &LAttackSource::L_DEATH,  &LAttackSource::L_FIRE, &LAttackSource::L_WATER,
                                    &LAttackSource::L_AIR,    &LAttackSource::L_EARTH};
  const LAttackSource* source = attack.GetAttackSource();
  for (int i = 0; source != nullptr && i < static_cast<int>(std::size(sources)); ++i)
  {
    if (*sources[i] == *source)
    {
      return i;
    }
  }
  // A null or unlisted source shares bit 0 with the weapon source, so spending one ward spends the
  // other.
  return 0;
}
