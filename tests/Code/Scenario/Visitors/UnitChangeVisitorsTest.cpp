/*
 * Runs a table of unit and group changes against a small scenario and compares text snapshots to
 * see what each did. A case is called in check mode, which must leave the snapshot as it was, and
 * then in change mode, which must give the same answer. Accepted changes are tested for their
 * effect and then saved and reloaded; refused ones must again leave the snapshot equal. The
 * scenario is rebuilt before each case, so cases don't depend on their order, and they reach units
 * by id because objects go away with the old map.
 */
#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../StorageHelpers.h"
#include "../UnitFixtures.h"
#include "../VisitorFixture.h"
#include "TestPaths.h"

#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitHP.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitXP.h"
#include "Scenario/Visitors/Units/CVisitorOverlayUnit.h"
#include "Scenario/Visitors/Units/CVisitorReOrderGroup.h"
#include "Scenario/Visitors/Units/CVisitorReviveUnit.h"
#include "Scenario/Visitors/Units/CVisitorUpgradeUnit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;

// A leader type with a next level that leads four places.
CKelmoraID RisingLeaderType()
{
  return zvtest::FindLeaderType(
      [](IUsUnit* type, IUsStackLeader* leader)
      {
        std::vector<CKelmoraID> next;
        // The order matters: the call fills next and the emptiness test reads it afterwards.
        // Leadership of 4 leaves room for the soldier at place 0 and the unit that a case adds at
        // place 4.
        return leader->GetLeadership() >= 4 && CastToSoldier(type)->IsSizeSmall() &&
               GetLeaderUpgradeTargets(&next, *type->GetId()) && !next.empty();
      });
}

// Tries the soldier upgrades of the type first and falls back to the leader upgrades, so one
// helper serves both kinds. With several targets the first is taken, which gives the same id again
// when a case asks for it in its change and in its expectation.
CKelmoraID FirstNextLevel(const CKelmoraID& typeId)
{
  std::vector<CKelmoraID> next;
  if (!GetUnitUpgradeTargets(&next, typeId) || next.empty())
  {
    GetLeaderUpgradeTargets(&next, typeId);
  }
  // ASSERT can't be used in a function that returns a value, so the failure is recorded and the
  // code goes on. The test for empty below then keeps front() from being called on an empty
  // vector.
  EXPECT_FALSE(next.empty());
  return next.empty() ? CKelmoraID() : next.front();
}

// A stack of player 1 led by a leader with a next level and room for more,
// at the leader's own place, with a soldier that starts an upgrade line at
// position 0; outside every group, a listed dead small soldier and a listed
// big soldier.
class UnitChanges : public ::testing::Test
{
public:
  // Called by the framework before the test body and again by hand for each case, so it must set
  // every id anew and rely on nothing left from an earlier run.
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
    const CKelmoraID owner = zvtest::VisitorPlayer(1);
    CKelStack* stack = zvtest::AddStack(*m_map, 7, RisingLeaderType(), &owner, {40, 5});
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    m_stackId = *stack->GetId();
    m_leader = *stack->GetLeaderId();
    m_soldier = zvtest::AddListedUnit(*m_map, 20, zvtest::LineStartSoldier());
    // Place 0 is taken here and place 4 stays free; the cases that add units or exchange places
    // count on both.
    ASSERT_TRUE(stack->GetGroup()->AddUnit(nullptr, m_soldier, 0, m_map.get()));
    m_dead = zvtest::AddListedUnit(*m_map, 21, zvtest::SmallSoldier());
    // The loss is far larger than a soldier's hit points, so the unit ends dead whatever type the
    // helper picked. The revival case needs this, as reviving a live unit is refused.
    ASSERT_TRUE(Unit(m_dead)->ChangeHp(nullptr, -100000));
    m_big = zvtest::AddListedUnit(*m_map, 22, zvtest::BigSoldier());
  }

  // Looked up afresh on each call, so the result belongs to the current map. The cases use the
  // pointer without a null test and so must pass the id of a unit that exists.
  CKelUnit* Unit(const CKelmoraID& id) const { return FindObjectAs<CKelUnit>(m_map.get(), &id); }
  CKelStack* Stack() const { return FindObjectAs<CKelStack>(m_map.get(), &m_stackId); }
  // Read through the unit's present type, so after an upgrade or a copy it would give the new
  // type's maximum.
  int MaxHp(const CKelmoraID& id) const { return CastToSoldier(Unit(id)->GetUnitType())->GetHitPoints(); }

  // The group's positions with the two units at a and b exchanged.
  CUnitPosValidator::Records Exchanged(int a, int b) const
  {
    // Works on an exported copy, so the group itself stays unchanged until a visitor is given the
    // records. Exchanged(0, 4) moves the soldier's record from 0 to 4 and leaves the empty record
    // at 0.
    CUnitPosValidator::Records records;
    Stack()->GetGroup()->ExportPositions(&records, m_map.get());
    std::swap(records[static_cast<std::size_t>(a)], records[static_cast<std::size_t>(b)]);
    return records;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_stackId;
  CKelmoraID m_leader;
  CKelmoraID m_soldier;
  CKelmoraID m_dead;
  CKelmoraID m_big;
  // Not renewed by SetUp: all cases of one test save into the same directory.
  zvtest::TempDir m_dir;
};

struct UnitChangeCase
{
  const char* name;
  // Runs twice on one scenario, first as a check and then as the change, so it must prepare its
  // arguments without touching the map itself.
  std::function<bool(UnitChanges& t, int mode)> apply;
  // What the change made, tested after it; null for a refused change.
  std::function<void(UnitChanges& t)> expect;
};

// Has the form of an id but belongs to no unit of the scenario, so lookups by it find nothing.
const CKelmoraID kNoUnit("S005UN0999");

// Each change of units and groups does what it says and leaves a scenario
// that saves and reloads equal; each refusal is seen by the check pass and
// changes nothing.
TEST_F(UnitChanges, ChangeOrRefuse)
{
  // The lambdas capture nothing and take the fixture as an argument, so they act on the scenario
  // built just before the call. The first cases fix the limits: amounts past either end are
  // accepted and cut off, so +5000 stops at the maximum and -7 experience stays at 0. Adding 5 hit
  // points to a dead unit is accepted too but doesn't wake it; revival does, with 1 hit point. A
  // name may have 1 to 18 characters.
  const std::vector<UnitChangeCase> cases = {
      {"hit points down",
       [](UnitChanges& t, int m) { return ApplyChangeUnitHP(t.m_soldier, -3, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Unit(t.m_soldier)->GetHp(), t.MaxHp(t.m_soldier) - 3); }},
      {"hit points past the maximum",
       [](UnitChanges& t, int m) { return ApplyChangeUnitHP(t.m_soldier, 5000, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Unit(t.m_soldier)->GetHp(), t.MaxHp(t.m_soldier)); }},
      {"hit points of a dead unit",
       [](UnitChanges& t, int m) { return ApplyChangeUnitHP(t.m_dead, 5, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_FALSE(t.Unit(t.m_dead)->IsAlive()); }},
      {"hit points of no unit",
       [](UnitChanges& t, int m) { return ApplyChangeUnitHP(kNoUnit, 5, t.m_map.get(), m); }, nullptr},
      {"experience",
       [](UnitChanges& t, int m) { return ApplyChangeUnitXP(t.m_soldier, 7, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Unit(t.m_soldier)->GetXp(), 7); }},
      {"experience below 0",
       [](UnitChanges& t, int m) { return ApplyChangeUnitXP(t.m_soldier, -7, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Unit(t.m_soldier)->GetXp(), 0); }},
      {"experience of a stack",
       [](UnitChanges& t, int m) { return ApplyChangeUnitXP(t.m_stackId, 7, t.m_map.get(), m); }, nullptr},
      {"leader's name",
       [](UnitChanges& t, int m) { return ApplyChangeUnitName(t.m_leader, "Ysolde Varn", t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_STREQ(t.Unit(t.m_leader)->GetName(), "Ysolde Varn"); }},
      {"name of 18 characters",
       [](UnitChanges& t, int m)
       { return ApplyChangeUnitName(t.m_leader, "Abcdefghijklmnopqr", t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_STREQ(t.Unit(t.m_leader)->GetName(), "Abcdefghijklmnopqr"); }},
      {"name of 19 characters",
       [](UnitChanges& t, int m)
       { return ApplyChangeUnitName(t.m_leader, "Abcdefghijklmnopqrs", t.m_map.get(), m); },
       nullptr},
      {"empty name",
       [](UnitChanges& t, int m) { return ApplyChangeUnitName(t.m_leader, "", t.m_map.get(), m); }, nullptr},
      {"revival", [](UnitChanges& t, int m) { return ApplyReviveUnit(t.m_dead, t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Unit(t.m_dead)->GetHp(), 1); }},
      {"revival of a live unit",
       [](UnitChanges& t, int m) { return ApplyReviveUnit(t.m_soldier, t.m_map.get(), m); }, nullptr},
      {"soldier raised",
       [](UnitChanges& t, int m)
       {
         return ApplyUpgradeUnit(t.m_soldier, FirstNextLevel(zvtest::LineStartSoldier()), t.m_stackId,
                                 t.m_map.get(), m);
       },
       [](UnitChanges& t)
       {
         EXPECT_EQ(*GetUnitTypeId(&t.m_soldier, t.m_map.get()), FirstNextLevel(zvtest::LineStartSoldier()));
         // Raising an ordinary soldier isn't counted by the stack; raising its leader, in the next
         // case, brings the count from 0 to 1.
         EXPECT_EQ(t.Stack()->GetUpgradeCount(), 0);
       }},
      {"leader raised",
       [](UnitChanges& t, int m) {
         return ApplyUpgradeUnit(t.m_leader, FirstNextLevel(RisingLeaderType()), t.m_stackId, t.m_map.get(),
                                 m);
       },
       [](UnitChanges& t)
       {
         EXPECT_EQ(*GetUnitTypeId(&t.m_leader, t.m_map.get()), FirstNextLevel(RisingLeaderType()));
         EXPECT_EQ(t.Stack()->GetUpgradeCount(), 1);
       }},
      {"soldier raised to a type of another line",
       [](UnitChanges& t, int m)
       { return ApplyUpgradeUnit(t.m_soldier, zvtest::BigSoldier(), t.m_stackId, t.m_map.get(), m); },
       nullptr},
      {"soldier raised to a leader's next level",
       [](UnitChanges& t, int m) {
         // The target is a real next level, but of the leader's line, so the refusal comes from
         // the unit that is to be raised.
         return ApplyUpgradeUnit(t.m_soldier, FirstNextLevel(RisingLeaderType()), t.m_stackId, t.m_map.get(),
                                 m);
       },
       nullptr},
      {"soldier raised in a group that does not hold it",
       [](UnitChanges& t, int m)
       {
         // Unit and target are those of the accepted case; the group is the one thing that
         // differs, and stack 1 doesn't hold this soldier.
         return ApplyUpgradeUnit(t.m_soldier, FirstNextLevel(zvtest::LineStartSoldier()),
                                 zvtest::VisitorStack(1), t.m_map.get(), m);
       },
       nullptr},
      {"unit added",
       [](UnitChanges& t, int m) {
         // Takes a unit type, not a unit: the visitor makes the unit itself, so the expectation
         // has to find its id through the group.
         return ApplyAddUnitToGroup(zvtest::SmallSoldier(), t.m_stackId, 4, CTurnNumber(2), t.m_map.get(), m);
       },
       [](UnitChanges& t)
       {
         const CKelmoraID* added = t.Stack()->GetGroup()->GetUnitIdAt(4);
         // ASSERT leaves just this lambda. It keeps the lines below from reading through null when
         // the place is empty.
         ASSERT_NE(added, nullptr);
         // Being in the group isn't enough: the new unit must be in the scenario's unit list as
         // well.
         EXPECT_NE(GetUnitList(t.m_map.get())->Find(*added), GetUnitList(t.m_map.get())->End());
         EXPECT_EQ(*GetUnitTypeId(added, t.m_map.get()), zvtest::SmallSoldier());
         EXPECT_EQ(t.Unit(*added)->GetCreationTurn()->Get(), 2);
       }},
      {"unit added on a held place",
       [](UnitChanges& t, int m) {
         return ApplyAddUnitToGroup(zvtest::SmallSoldier(), t.m_stackId, 0, CTurnNumber(2), t.m_map.get(), m);
       },
       nullptr},
      {"big unit added on an odd place",
       [](UnitChanges& t, int m) {
         // A big unit fills a column, an even place and the odd one after it, such as 2 and 3, so
         // it can't be added at 3.
         return ApplyAddUnitToGroup(zvtest::BigSoldier(), t.m_stackId, 3, CTurnNumber(2), t.m_map.get(), m);
       },
       nullptr},
      {"second leader added",
       [](UnitChanges& t, int m)
       { return ApplyAddUnitToGroup(RisingLeaderType(), t.m_stackId, 4, CTurnNumber(2), t.m_map.get(), m); },
       nullptr},
      {"unit added at turn 1000",
       [](UnitChanges& t, int m) {
         // Type, group and place are those of the accepted case, so the refusal is due to the turn
         // alone.
         return ApplyAddUnitToGroup(zvtest::SmallSoldier(), t.m_stackId, 4, CTurnNumber(1000), t.m_map.get(),
                                    m);
       },
       nullptr},
      {"unit added to a player",
       [](UnitChanges& t, int m)
       {
         return ApplyAddUnitToGroup(zvtest::SmallSoldier(), zvtest::VisitorPlayer(1), 4, CTurnNumber(2),
                                    t.m_map.get(), m);
       },
       nullptr},
      {"group reordered",
       [](UnitChanges& t, int m)
       { return ApplyReOrderGroup(t.m_stackId, t.Exchanged(0, 4), t.m_map.get(), m); },
       [](UnitChanges& t) { EXPECT_EQ(t.Stack()->GetGroup()->GetPosition(t.m_soldier), 4); }},
      {"group reordered without a unit",
       [](UnitChanges& t, int m)
       {
         CUnitPosValidator::Records records = t.Exchanged(0, 4);
         // After the exchange the soldier stands at 4; emptying that record drops it from the
         // order, and a new order must still hold all units of the group.
         records[4] = CUnitPosValidator::Record();
         return ApplyReOrderGroup(t.m_stackId, records, t.m_map.get(), m);
       },
       nullptr},
      {"group reordered with a unit twice",
       [](UnitChanges& t, int m)
       {
         CUnitPosValidator::Records records = t.Exchanged(0, 4);
         // Place 0 is empty after the exchange, so the copy puts the soldier at both 0 and 4.
         records[0] = records[4];
         return ApplyReOrderGroup(t.m_stackId, records, t.m_map.get(), m);
       },
       nullptr},
      {"group reordered with a unit of no group",
       [](UnitChanges& t, int m)
       {
         CUnitPosValidator validator;
         CUnitPosValidator::Records records = t.Exchanged(0, 4);
         validator.CopyFrom(records);
         // The big soldier is listed in the scenario but not in this group, and a new order may
         // not bring in a unit from outside.
         validator.PlaceUnit(t.m_big, 0, t.m_map.get());
         return ApplyReOrderGroup(t.m_stackId, validator.GetRecords(), t.m_map.get(), m);
       },
       nullptr},
      {"unit made a copy",
       [](UnitChanges& t, int m)
       { return ApplyOverlayUnit(t.m_soldier, *t.Unit(t.m_dead), t.m_map.get(), m); },
       [](UnitChanges& t)
       {
         // The soldier keeps its id and takes over the type and state of the source. The source is
         // a dead unit of another type, so both show in the result.
         EXPECT_EQ(*GetUnitTypeId(&t.m_soldier, t.m_map.get()), zvtest::SmallSoldier());
         EXPECT_FALSE(t.Unit(t.m_soldier)->IsAlive());
         EXPECT_EQ(t.Unit(t.m_soldier)->GetCreationTurn()->Get(), 1);
       }},
      {"small unit made a copy of a big one",
       [](UnitChanges& t, int m) { return ApplyOverlayUnit(t.m_dead, *t.Unit(t.m_big), t.m_map.get(), m); },
       nullptr},
      {"soldier made a copy of a leader",
       [](UnitChanges& t, int m)
       { return ApplyOverlayUnit(t.m_dead, *t.Unit(t.m_leader), t.m_map.get(), m); },
       nullptr},
      {"unit made a copy of itself",
       [](UnitChanges& t, int m) { return ApplyOverlayUnit(t.m_dead, *t.Unit(t.m_dead), t.m_map.get(), m); },
       nullptr},
  };
  for (const UnitChangeCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string before = zvtest::SnapshotScenario(*m_map);
    // A case without an expectation is a refused one, so the expected answer needs no field of its
    // own.
    const bool accepted = static_cast<bool>(c.expect);
    EXPECT_EQ(c.apply(*this, kCheck), accepted);
    // Besides testing the check pass, this makes sure that the change below starts from the
    // untouched scenario.
    EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
    // A wrong answer ends the test here, since the expectation would otherwise be tried on a
    // scenario that was never changed, or be null when called.
    ASSERT_EQ(c.apply(*this, kChange), accepted);
    if (!accepted)
    {
      EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
      continue;
    }
    c.expect(*this);
    zvtest::ExpectSavesAndReloadsEqual(*m_map, m_dir);
  }
}

TEST_F(UnitChanges, TheTypeOfAUnitIsTheTopOfItsChain)
{
  // Null, an unknown id and the id of something that isn't a unit all give null instead of a
  // failure, so callers can test the result before reading it.
  EXPECT_EQ(GetUnitTypeId(nullptr, m_map.get()), nullptr);
  EXPECT_EQ(GetUnitTypeId(&kNoUnit, m_map.get()), nullptr);
  EXPECT_EQ(GetUnitTypeId(&m_stackId, m_map.get()), nullptr);
  ASSERT_NE(GetUnitTypeId(&m_big, m_map.get()), nullptr);
  EXPECT_EQ(*GetUnitTypeId(&m_big, m_map.get()), zvtest::BigSoldier());
}
}
