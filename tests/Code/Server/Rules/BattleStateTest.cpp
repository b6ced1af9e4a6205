/*
 * Checks the fixed-layout record of a battle, from reading and writing to filling and changing it,
 * and the list of results of one action. Many of the tests start from SampleRecord and compare raw
 * bytes through Written and ValueAt, so a field stored at the wrong place shows even if setters
 * and getters agree with each other. The BattleStateFill tests build the state from a rules
 * scenario instead, with one dead and one wounded soldier in the attacking stack. Unit identifiers
 * tie the parts of a record together: a turn slot that is read must name a unit that holds an
 * entry.
 */
#include "CheckFixture.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Base/Streams/LittleEndian.h"
#include "Client/Messages/CBattleStateBlock.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Bytes = std::array<uint8_t, CBattleState::kSize>;

// Takes the raw 32-bit value, so 0x01000003 travels as the bytes 03 00 00 01.
CKelmoraID Id(uint32_t value)
{
  return CKelmoraID::FromValue(value);
}

// A record with every field, the reserved bytes included, set to its own
// value: the units 0x01000000 + i, their effect sources 0x02000000 + i.
BattleStateRecord SampleRecord()
{
  BattleStateRecord record;
  for (int i = 0; i < BattleStateRecord::kUnitCount; ++i)
  {
    BattleUnitEntry& entry = record.units[i];
    entry.unitId = Id(0x01000000u + static_cast<uint32_t>(i));
    // Sides alternate and positions run twice from 0 to 5, which keeps both in the range that Read
    // accepts: entry 7 gets side 1 and position 1.
    entry.side = static_cast<uint8_t>(i % 2);
    entry.position = static_cast<uint8_t>(i % 6);
    entry.reserved1[0] = static_cast<uint8_t>(0xA0 + i);
    entry.reserved1[1] = static_cast<uint8_t>(0xB0 + i);
    entry.effectSource = Id(0x02000000u + static_cast<uint32_t>(i));
    // The high byte is in use too, and the largest value, 0x020B, stays below the bit 0x0400 that
    // Read refuses.
    entry.status = static_cast<uint16_t>(0x0200 + i);
    // Entry 0 gets -5, so a negative value is covered as well; entry 11 gets 1095.
    entry.hitPoints = static_cast<int16_t>(100 * i - 5);
    entry.xpGain = static_cast<uint16_t>(300 + i);
    // One bit for each entry, from 0x80 down to 0x01 and from 0x80 again at entry 8; entry 3 gets
    // 0x10.
    entry.wardsUsed = static_cast<uint8_t>(0x80 >> (i % 8));
    entry.reserved2 = static_cast<uint8_t>(0xC0 + i);
    // The turns run against the entries, slot 0 naming unit 11 and slot 11 unit 0, so a mix-up of
    // the two tables would show. Every slot names a unit with an entry, or Read would refuse the
    // record.
    record.toAct[i] = Id(0x01000000u + static_cast<uint32_t>(11 - i));
  }
  record.attackerGroupId = Id(0x03000001);
  record.defenderGroupId = Id(0x03000002);
  record.protectionModifiers[0] = Id(0x04000001);
  record.protectionModifiers[1] = Id(0x04000002);
  record.round = 7;
  record.reserved1 = 0xD1;
  record.actionCount = 0x1234;
  record.healingPhase = 1;
  record.surrendered = 0;
  record.reserved2[0] = 0xE1;
  record.reserved2[1] = 0xE2;
  return record;
}

Bytes Written(const CBattleState& state)
{
  // Zeroed first, so a byte that Write left out would compare as 0 and not as a chance value.
  Bytes bytes{};
  state.Write(bytes.data());
  return bytes;
}

// Joins the bytes from the highest offset down, so the one at the lowest offset ends in the low
// bits: FB FF at offset 14 gives 0xFFFB. The result is not sign-extended, which is why the table
// below lists the hit points of -5 in that form.
uint32_t ValueAt(const Bytes& bytes, int offset, int size)
{
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
  {
    value = value << 8 | bytes[static_cast<std::size_t>(offset + i)];
  }
  return value;
}

// Every field at its offset, little-endian, on the wire; reading the bytes
// back gives the same state and writing it again the same bytes.
TEST(BattleState, EveryFieldTravelsAtItsOffset)
{
  const CBattleState state(SampleRecord());
  const Bytes bytes = Written(state);
  // Entry i starts at 20 * i and turn slot i at 240 + 4 * i, so the last entry begins at 220 and
  // the last slot at 284. The groups follow at 288, and the last reserved byte is at 311.
  const struct
  {
    int offset, size;
    uint32_t value;
  } fields[] = {
      // The first unit entry, field by field.
      {0, 4, 0x01000000},
      {4, 1, 0},
      {5, 1, 0},
      {6, 1, 0xA0},
      {7, 1, 0xB0},
      {8, 4, 0x02000000},
      {12, 2, 0x0200},
      {14, 2, 0xFFFB},
      {16, 2, 300},
      {18, 1, 0x80},
      {19, 1, 0xC0},
      // The second and the last entry.
      {20, 4, 0x01000001},
      {24, 1, 1},
      {25, 1, 1},
      {34, 2, 95},
      {220, 4, 0x0100000B},
      {224, 1, 1},
      {225, 1, 5},
      {228, 4, 0x0200000B},
      {236, 2, 311},
      {239, 1, 0xCB},
      // The turn order, the groups, the protections, counters and flags.
      {240, 4, 0x0100000B},
      {284, 4, 0x01000000},
      {288, 4, 0x03000001},
      {292, 4, 0x03000002},
      {296, 4, 0x04000001},
      {300, 4, 0x04000002},
      {304, 1, 7},
      {305, 1, 0xD1},
      {306, 2, 0x1234},
      {308, 1, 1},
      {309, 1, 0},
      {310, 1, 0xE1},
      {311, 1, 0xE2},
  };
  for (const auto& field : fields)
  {
    EXPECT_EQ(ValueAt(bytes, field.offset, field.size), field.value) << "offset " << field.offset;
  }

  // The message block must carry the same bytes as the plain buffer, and its own getters must find
  // the groups in them.
  CBattleStateBlock block;
  state.Write(&block);
  EXPECT_EQ(std::memcmp(block.GetBytes(), bytes.data(), bytes.size()), 0);
  EXPECT_EQ(block.GetAttackerGroup(), Id(0x03000001));
  EXPECT_EQ(block.GetDefenderGroup(), Id(0x03000002));
  // A new state differs from the sample, so the equality below can come only from what Read took
  // out of the block.
  CBattleState read;
  ASSERT_TRUE(read.Read(block));
  EXPECT_TRUE(read == state);
  EXPECT_EQ(Written(read), bytes);
  const CBattleState copy = read;
  EXPECT_EQ(Written(copy), bytes);
}

// A free entry is zero but for its invalid unit identifier: its effect
// source too, since the record travels as it is.
TEST(BattleState, AClearedStateHoldsInvalidIdsAndZeros)
{
  // Everything but 28 identifiers stays zero: 12 units, 12 turn slots, 2 groups and 2 protections.
  // The effect source, at byte 8 of each entry, is not among them because it clears to 0 and not
  // to the invalid value.
  Bytes expected{};
  std::vector<int> idOffsets;
  for (int entry = 0; entry < 12; ++entry)
  {
    idOffsets.push_back(20 * entry);
    idOffsets.push_back(240 + 4 * entry);
  }
  for (int offset : {288, 292, 296, 300})
  {
    idOffsets.push_back(offset);
  }
  for (int offset : idOffsets)
  {
    PutLE32(&expected[static_cast<std::size_t>(offset)], CKelmoraID::kInvalidValue);
  }
  // Clearing a filled state must reset the reserved bytes too, since the result has to match a new
  // state byte for byte.
  CBattleState state(SampleRecord());
  state.Clear();
  EXPECT_EQ(Written(state), expected);
  EXPECT_EQ(Written(CBattleState()), expected);
  EXPECT_TRUE(state.GetUnitEntries().empty());
  EXPECT_TRUE(state.GetUnitsToAct().empty());
  EXPECT_TRUE(state.GetProtectionModifiers().empty());
  EXPECT_EQ(state.GetRound(), 0);
}

// A record that the rules could never have made is refused whole.
TEST(BattleState, MalformedRecordsAreRefusedAndLeaveTheStateAlone)
{
  const Bytes good = Written(CBattleState(SampleRecord()));
  using Patch = std::pair<int, std::vector<uint8_t>>;
  // The value 0x003F0000 in little-endian order, which marks a unit entry or a turn slot as free.
  const std::vector<uint8_t> freeId = {0x00, 0x00, 0x3F, 0x00};
  // Each patch is an offset and the bytes to put there. Entry 1 starts at 20, so 24 is its side
  // and 25 its position; byte 13 is the high half of entry 0's status, where 0x04 sets the bit
  // 0x0400. Slot 0 already names unit 11, so 0x0100000B in slot 1 gives that unit two turns.
  // Freeing entry 2 at offset 40 calls for freeing its turn at 240 + 4 * 9 = 276 as well; after
  // that its side and position of 9 no longer matter.
  const struct
  {
    const char* name;
    std::vector<Patch> patches;
    bool accepted;
  } cases[] = {
      {"a side of 2", {{24, {2}}}, false},
      {"a position off the group", {{25, {6}}}, false},
      {"an unused status bit", {{13, {0x04}}}, false},
      {"a healing flag of 2", {{308, {2}}}, false},
      {"a surrender flag of 255", {{309, {0xFF}}}, false},
      {"a surrender flag of 1", {{309, {1}}}, true},
      {"one unit twice", {{20, {0x00, 0x00, 0x00, 0x01}}}, false},
      {"a turn for no unit", {{240, {0x00, 0x00, 0x00, 0x05}}}, false},
      {"a turn twice", {{244, {0x0B, 0x00, 0x00, 0x01}}}, false},
      {"a group identifier of no type", {{288, {0x00, 0x00, 0x3E, 0xFD}}}, false},
      {"a turn slot of no type", {{240, {0x00, 0x00, 0xFF, 0x00}}}, false},
      {"a freed unit keeps its turn", {{40, freeId}}, false},
      // Unit 2's turn is slot 9.
      {"a free entry's other bytes", {{40, freeId}, {44, {9, 9, 0xFF, 0xFF}}, {276, freeId}}, true},
      {"the reserved bytes", {{310, {0x55, 0xAA}}, {305, {0x77}}}, true},
  };
  for (const auto& c : cases)
  {
    // A fresh copy for each case, so that patches do not pile up.
    Bytes bytes = good;
    for (const Patch& patch : c.patches)
    {
      std::copy(patch.second.begin(), patch.second.end(), bytes.begin() + patch.first);
    }
    CBattleState state;
    EXPECT_EQ(state.Read(bytes.data()), c.accepted) << c.name;
    // An accepted record comes back byte for byte, patched reserved bytes included. After a
    // refusal the state must still equal a new one, with no part of the record copied in.
    EXPECT_EQ(Written(state), c.accepted ? bytes : Written(CBattleState())) << c.name;
  }
}

// Gives stack 1 three units: its leader, then a wounded soldier at position 0, then a dead one at
// position 5. The order in which they join matters, because the expected order of the battle
// entries follows from it.
class BattleStateFill : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::MakeRulesScenario();
    m_leader = *Stack(1)->GetLeaderId();
    m_alive = zvtest::AddSoldier(*m_map, 1, 1, CKelmoraID("G000UU4011"), 0);
    m_dead = zvtest::AddSoldier(*m_map, 1, 2, CKelmoraID("G000UU4021"), 5);
    CKelUnit* dead = FindObjectAs<CKelUnit>(m_map.get(), &m_dead);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on this
    // unit being dead.
    ASSERT_TRUE(dead->ChangeHp(nullptr, -dead->GetHp()));
    CKelUnit* alive = FindObjectAs<CKelUnit>(m_map.get(), &m_alive);
    // Leaves 70 hit points, so a fill that took the full value instead of the current one would be
    // noticed.
    ASSERT_TRUE(alive->ChangeHp(nullptr, -30));
  }

  CKelStack* Stack(int number) const
  {
    const CKelmoraID stackId = zvtest::VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &stackId);
  }
  int LeaderPosition(int stack) const
  {
    return Stack(stack)->GetGroup()->GetPosition(*Stack(stack)->GetLeaderId());
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_leader, m_alive, m_dead;
};

// The attacker's units first, each group from its last unit to its first;
// dead units enter fallen and counted.
TEST_F(BattleStateFill, EachGroupEntersFromItsLastUnitDown)
{
  const CKelmoraID defenderLeader = *Stack(2)->GetLeaderId();
  // The group named first attacks and gets side 1; the second defends and gets side 0.
  CBattleState state(m_map.get(), zvtest::VisitorStack(1), zvtest::VisitorStack(2));
  // The dead soldier joined last and so enters first. Its status of 3 holds both the Counted and
  // the Fallen bit, while the living units start with no status. Each unit starts as its own
  // effect source.
  const struct
  {
    CKelmoraID unit;
    int side, position, hitPoints, status;
  } expected[] = {
      {m_dead, 1, 5, 0, 3},
      {m_alive, 1, 0, 70, 0},
      {m_leader, 1, LeaderPosition(1), FindObjectAs<CKelUnit>(m_map.get(), &m_leader)->GetHp(), 0},
      {defenderLeader, 0, LeaderPosition(2), FindObjectAs<CKelUnit>(m_map.get(), &defenderLeader)->GetHp(),
       0},
  };
  const std::vector<BattleUnitEntry> entries = state.GetUnitEntries();
  // Stops on a wrong count, before the loop could index past the end of the expected units.
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].unitId, expected[i].unit);
    EXPECT_EQ(entries[i].side, expected[i].side);
    EXPECT_EQ(entries[i].position, expected[i].position);
    EXPECT_EQ(entries[i].hitPoints, expected[i].hitPoints);
    EXPECT_EQ(entries[i].status, expected[i].status);
    EXPECT_EQ(entries[i].effectSource, expected[i].unit);
    EXPECT_EQ(entries[i].xpGain, 0);
  }
  EXPECT_EQ(state.GetAttackerGroupId(), zvtest::VisitorStack(1));
  EXPECT_EQ(state.GetDefenderGroupId(), zvtest::VisitorStack(2));
  EXPECT_EQ(state.GetRound(), 0);
  // A new round raises the counter but puts no unit in the turn order.
  state.NextRound();
  EXPECT_EQ(state.GetRound(), 1);
  EXPECT_TRUE(state.GetUnitsToAct().empty());
  EXPECT_TRUE(state.HasUnitStatus(m_dead, BattleStatus::Counted));
  EXPECT_TRUE(state.HasUnitStatus(m_dead, BattleStatus::Fallen));
}

TEST_F(BattleStateFill, NoMoreThanTwelveUnitsEnter)
{
  CBattleState state;
  for (int fill = 0; fill < 5; ++fill)
  {
    // The same three units enter again with each fill: filling does not look for duplicates,
    // although Read refuses a record that holds them.
    state.FillBattleGroup(m_map.get(), zvtest::VisitorStack(1), fill % 2 == 0);
  }
  const std::vector<BattleUnitEntry> entries = state.GetUnitEntries();
  ASSERT_EQ(entries.size(), 12u);
  // Four fills of three units; the fifth finds no free entry.
  EXPECT_EQ(entries[9].unitId, m_dead);
  // Entry 9 opens the fourth fill, whose index 3 is odd, so its units are on the defending side.
  EXPECT_EQ(entries[9].side, 0);
  EXPECT_EQ(entries[11].unitId, m_leader);
  // With all entries taken, a village or a player identifier must not make the list grow either.
  state.FillBattleGroup(m_map.get(), zvtest::VisitorVillage(2), true);
  state.FillBattleGroup(m_map.get(), zvtest::VisitorPlayer(1), true);
  EXPECT_EQ(state.GetUnitEntries().size(), 12u);
}

// An attack of one source, for the wards.
class SourceAttack : public IAttack
{
public:
  // Keeps the pointer without owning it. Null is allowed and means an attack without a source,
  // which gets index 0 like the weapon source.
  explicit SourceAttack(const LAttackSource* source) : m_source(source) {}
  const CKelmoraID* GetId() const override { return &m_id; }
  const char* GetName() const override { return ""; }
  const char* GetDescription() const override { return ""; }
  const LAttackClass* GetAttackClass() const override { return nullptr; }
  const LAttackSource* GetAttackSource() const override { return m_source; }
  int GetInitiative() const override { return 0; }
  CPercent GetPower() const override { return CPercent(); }
  const LAttackReach* GetAttackReach() const override { return nullptr; }
  int GetQtyDamage() const override { return 0; }
  int GetQtyHeal() const override { return 0; }
  int GetLevel() const override { return -1; }

private:
  CKelmoraID m_id;
  const LAttackSource* m_source;
};

TEST(BattleState, WardsTakeTheirSourcesBit)
{
  ASSERT_TRUE(zvtest::MakeRulesScenario());
  const struct
  {
    const LAttackSource* source;
    int index;
  } cases[] = {
      {&LAttackSource::L_WEAPON, 0}, {&LAttackSource::L_MIND, 1},  {&LAttackSource::L_LIFE, 2},
      {&LAttackSource::L_DEATH, 3},  {&LAttackSource::L_FIRE, 4},  {&LAttackSource::L_WATER, 5},
      {&LAttackSource::L_AIR, 6},    {&LAttackSource::L_EARTH, 7}, {nullptr, 0},
  };
  for (const auto& c : cases)
  {
    const SourceAttack attack(c.source);
    EXPECT_EQ(AttackSourceIndex(attack), c.index);
    BattleStateRecord record = SampleRecord();
    // The sample gives entry 3 the value 0x80 >> 3 = 0x10, which is the fire bit 1 << 4. Left in
    // place, it would make the first check of the fire case fail.
    record.units[3].wardsUsed = 0;
    CBattleState state(record);
    const CKelmoraID unit = record.units[3].unitId;
    EXPECT_FALSE(state.HasSourceFlag(unit, attack));
    state.SetSourceFlag(unit, attack);
    EXPECT_TRUE(state.HasSourceFlag(unit, attack));
    // Comparing the whole byte shows that no other ward was marked.
    EXPECT_EQ(state.FindUnit(unit)->wardsUsed, 1 << c.index);
  }
}

// Changes of a unit touch only its entry; an absent unit answers 0 or false
// and changes nothing.
TEST(BattleState, UnitChangesAndAbsentUnits)
{
  CBattleState state(SampleRecord());
  // Entry 3 has an odd index and so side 1, the attacker's; its status starts as 0x0203.
  const CKelmoraID unit = Id(0x01000003);
  // The gain is held in 16 unsigned bits and is clamped, not wrapped: -5 becomes 0, and 70000
  // becomes 65535 where wrapping would give 4464.
  state.SetUnitXpGain(unit, -5);
  EXPECT_EQ(state.GetUnitXpGain(unit), 0);
  state.SetUnitXpGain(unit, 70000);
  EXPECT_EQ(state.GetUnitXpGain(unit), 65535);
  state.SetUnitXpGain(unit, 42);
  EXPECT_EQ(state.GetUnitXpGain(unit), 42);
  state.SetUnitHitPoints(unit, -12);
  EXPECT_EQ(state.FindUnit(unit)->hitPoints, -12);
  state.SetUnitStatus(unit, BattleStatus::Retreating, true);
  state.SetUnitStatus(unit, BattleStatus::Paralysed, true);
  state.SetUnitStatus(unit, BattleStatus::Paralysed, false);
  // Makes 0x0303: Retreating adds 0x0100, Paralysed is set and cleared again, and the bits of the
  // sample stay.
  EXPECT_EQ(state.FindUnit(unit)->status, 0x0203 | 0x0100);
  EXPECT_TRUE(state.HasUnitStatus(unit, BattleStatus::Retreating));
  EXPECT_FALSE(state.HasUnitStatus(unit, BattleStatus::Paralysed));
  state.SetEffectSource(unit, Id(0x01000004));
  EXPECT_EQ(state.FindUnit(unit)->effectSource, Id(0x01000004));
  EXPECT_TRUE(state.IsAttackerUnit(unit));
  EXPECT_FALSE(state.IsAttackerUnit(Id(0x01000004)));

  const Bytes before = Written(state);
  // The first identifier is well formed but has no entry; the second is the invalid one.
  for (const CKelmoraID& absent : {Id(0x01000020), CKelmoraID::Invalid()})
  {
    EXPECT_EQ(state.FindUnit(absent), nullptr);
    EXPECT_FALSE(state.IsAttackerUnit(absent));
    EXPECT_FALSE(state.HasUnitStatus(absent, BattleStatus::Counted));
    EXPECT_EQ(state.GetUnitXpGain(absent), 0);
    state.SetUnitStatus(absent, BattleStatus::Fled, true);
    state.SetUnitHitPoints(absent, 1);
    state.SetUnitXpGain(absent, 1);
    state.SetEffectSource(absent, unit);
    state.SetSourceFlag(absent, SourceAttack(&LAttackSource::L_FIRE));
    EXPECT_FALSE(state.RemoveUnitToAct(absent));
  }
  EXPECT_EQ(Written(state), before);
  // These three change only the counter and the flags: 0x1234 at byte 306 becomes 0x1235, the
  // healing flag at 308 goes from 1 to 0 and the surrender flag at 309 from 0 to 1.
  state.CountAction();
  state.SetPhaseFlag(false);
  state.SetSurrendered(true);
  EXPECT_EQ(state.GetActionCount(), 0x1235);
  EXPECT_FALSE(state.GetPhaseFlag());
  EXPECT_TRUE(state.IsSurrendered());
  const Bytes after = Written(state);
  EXPECT_EQ(ValueAt(after, 306, 2), 0x1235u);
  EXPECT_EQ(after[308], 0);
  EXPECT_EQ(after[309], 1);
}

TEST(BattleState, TurnSlotsAndProtectionModifiers)
{
  CBattleState state;
  for (uint32_t i = 0; i < 13; ++i)
  {
    // No unit has entered this state, so adding a turn does not ask for an entry, unlike reading a
    // record.
    state.AddUnitToAct(Id(0x01000000 + i));
  }
  std::vector<CKelmoraID> toAct = state.GetUnitsToAct();
  ASSERT_EQ(toAct.size(), 12u);
  EXPECT_EQ(toAct.back(), Id(0x0100000B)) << "the thirteenth finds no slot";
  // Frees slot 4 and leaves the later slots where they are, so the next unit added comes fifth in
  // the order and not last. The second removal finds nothing.
  EXPECT_TRUE(state.RemoveUnitToAct(Id(0x01000004)));
  EXPECT_FALSE(state.RemoveUnitToAct(Id(0x01000004)));
  state.AddUnitToAct(Id(0x01000020));
  toAct = state.GetUnitsToAct();
  ASSERT_EQ(toAct.size(), 12u);
  EXPECT_EQ(toAct[4], Id(0x01000020)) << "the first free slot";

  // There is room for two modifiers; the third is dropped.
  state.SetProtectionModifiers({Id(0x04000001), Id(0x04000002), Id(0x04000003)});
  EXPECT_EQ(state.GetProtectionModifiers(), (std::vector<CKelmoraID>{Id(0x04000001), Id(0x04000002)}));
  // A shorter list replaces the old one whole: the second slot, at byte 300, returns to the
  // invalid value and does not keep 0x04000002.
  state.SetProtectionModifiers({Id(0x04000009)});
  EXPECT_EQ(state.GetProtectionModifiers(), std::vector<CKelmoraID>{Id(0x04000009)});
  EXPECT_EQ(ValueAt(Written(state), 300, 4), CKelmoraID::kInvalidValue);
}

TEST(BattleResults, EntriesKeepTheOrderOfTheTargets)
{
  const CBattleResultList none;
  EXPECT_FALSE(none.GetActingUnitId().IsValid());
  EXPECT_FALSE(none.IsAttackerActing());
  EXPECT_EQ(none.GetAction(), CBattleResultList::None);

  CBattleResultList result(Id(0x01000001), true, CBattleResultList::Attack);
  result.AddMiss(Id(0x01000002));
  // The flag comes back as the missed mark, so an immune target can be listed as missed or not.
  result.AddImmune(Id(0x01000003), true);
  result.AddImmune(Id(0x01000004), false);
  result.AddEffect(Id(0x01000005), -25);
  EXPECT_TRUE(result.IsAttackerActing());
  // Starts with one stray entry, so the count of four below shows that GetEntries replaces the
  // contents and does not append.
  std::vector<BattleResultEntry> entries = {BattleResultEntry{}};
  result.GetEntries(&entries);
  const struct
  {
    uint32_t unit;
    int missed, immune, amount;
  } expected[] = {
      {0x01000002, 1, 0, 0}, {0x01000003, 1, 1, 0}, {0x01000004, 0, 1, 0}, {0x01000005, 0, 0, -25}};
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t i = 0; i < entries.size(); ++i)
  {
    EXPECT_EQ(entries[i].unitId, Id(expected[i].unit));
    EXPECT_EQ(entries[i].missed, expected[i].missed);
    EXPECT_EQ(entries[i].immune, expected[i].immune);
    EXPECT_EQ(entries[i].amount, expected[i].amount);
  }
}
}
