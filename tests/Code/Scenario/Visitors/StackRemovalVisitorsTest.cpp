/*
 * Checks how a stack leaves the scenario, either killed, which can leave a tomb and hand on its
 * items, or erased, which leaves nothing behind. A test copies the ids, items and counts it needs,
 * applies the removal, and then looks at the object map, the lists, the plan and the spell
 * effects, since a removed stack has to vanish from each of them. The copies must come first,
 * because the stack and its units can no longer be looked up afterwards. Most tests close by
 * saving and reloading the changed scenario.
 */
#include "../MapFixture.h"
#include "../ObjectFixtures.h"
#include "../ScenarioFixture.h"
#include "../StackFixtures.h"
#include "../VisitorFixture.h"

#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Stacks/CVisitorEraseStack.h"
#include "Scenario/Visitors/Stacks/CVisitorKillStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorBag;
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;
// Serves only as the origin of the effect laid on a leader; the later check compares the effect's
// unit, not this id.
const CKelmoraID kStackRemovalSpell("G000SS0001");
// The turn handed to the kills and read back from the tomb's entry. The test with two losses uses
// turn 5 for the second one, so that the two entries can be told apart.
const CTurnNumber kTurn(4);

// Gives each test its own scenario, so the removals of one test cannot be seen by another.
class StackRemoval : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A failed ASSERT ends SetUp, and GoogleTest then skips the test body, so no test goes on with
    // a null m_map.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  // Looks the stack up by id on each call instead of keeping a pointer, which would not outlast
  // the stack's removal.
  CKelStack* Stack(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    return FindObjectAs<CKelStack>(m_map.get(), &id);
  }
  // Returns the id by value so that it stays usable once the stack is gone. The stack must still
  // exist at the call, as the lookup's result is dereferenced unchecked.
  CKelmoraID LeaderOf(int number) const { return *Stack(number)->GetLeaderId(); }
  // Copies the ids in slot order, so comparing two of these lists compares the order of the items
  // as well as the items themselves.
  std::vector<CKelmoraID> ItemsOf(const CKelInventory& inventory) const
  {
    std::vector<CKelmoraID> items;
    for (int i = 0; i < inventory.GetItemCount(); ++i)
    {
      items.push_back(*inventory.GetItemAt(i));
    }
    return items;
  }
  // A stack of player 1 led by a new leader of the type, on the cell.
  void AddStack(int number, const CKelmoraID& leaderType, MapPosition cell)
  {
    const CKelmoraID owner = VisitorPlayer(1);
    CKelStack* stack = zvtest::AddStack(*m_map, number, leaderType, &owner, cell);
    // An ASSERT in a helper leaves only the helper; the calling test records the failure and
    // continues.
    ASSERT_NE(stack, nullptr);
    // The plan entry is made here as a separate step, so that the kill has an element to take off
    // the cell.
    ASSERT_TRUE(zvtest::PlanOf(*m_map)->AddElement(stack));
  }
  const CKelTomb* TombAt(MapPosition cell) const
  {
    // The tomb list is searched by cell and yields an id, which the object map turns into the
    // tomb. The result is null when no tomb is listed on the cell.
    const CKelTombList* tombs = GetTombList(m_map.get());
    const auto it = tombs->FindTombAt(cell);
    return it != tombs->End() ? FindObjectAs<CKelTomb>(m_map.get(), &*it) : nullptr;
  }
  // Whether the stack, its leader and the leader's effects have all gone.
  void ExpectGone(const CKelmoraID& stackId, const CKelmoraID& leaderId) const
  {
    EXPECT_EQ(m_map->FindObject(&stackId), nullptr);
    EXPECT_EQ(GetStackList(m_map.get())->Find(stackId), GetStackList(m_map.get())->End());
    EXPECT_EQ(m_map->FindObject(&leaderId), nullptr);
    EXPECT_EQ(GetUnitList(m_map.get())->Find(leaderId), GetUnitList(m_map.get())->End());
    // Goes through the whole effect list, because FindEffect wants an origin too, and no effect of
    // any origin may still name the leader.
    const CKelSpellEffects* effects = GetSpellEffects(m_map.get());
    for (auto it = effects->Begin(); it != effects->End(); ++it)
    {
      EXPECT_NE(it->unit, leaderId);
    }
  }
  // An item counts as present only when the object map holds it and the item list names it.
  bool IsListedItem(const CKelmoraID& item) const
  {
    const CKelItemList* items = GetItemList(m_map.get());
    return m_map->FindObject(&item) != nullptr && items->Find(item) != items->End();
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A stack destroyed on open ground leaves a tomb that records the loss, and
// a new bag with all its items, the equipped one taken off first; the
// effects on its units end with them.
TEST_F(StackRemoval, AStackKilledOnOpenGroundLeavesATombAndABag)
{
  const CKelmoraID stackId = VisitorStack(2);
  const CKelmoraID leaderId = LeaderOf(2);
  const CKelmoraID worn = zvtest::GiveWearableItem(*m_map, stackId);
  ASSERT_TRUE(ApplyEquipItem(stackId, worn, 0, m_map.get(), kChange));
  // Written straight into the effects instead of through a visitor; without it the check for
  // leftover effects would have nothing to catch.
  ASSERT_TRUE(GetSpellEffects(m_map.get())
                  ->AddEffect(nullptr, leaderId, kStackRemovalSpell, VisitorPlayer(1), kTurn));
  // Copied after the equip step and before the kill, so the worn item is included and the bag can
  // be compared with it id by id.
  const std::vector<CKelmoraID> items = ItemsOf(*Stack(2)->GetInventory());
  ASSERT_EQ(items.size(), 2u);
  // The tomb is expected to carry the leader's unit name as the stack's name, and that unit is
  // gone after the kill.
  const std::string name = FindObjectAs<CKelUnit>(m_map.get(), &leaderId)->GetName();
  const MapPosition cell = *Stack(2)->GetPosition();
  const CKelmoraID killer = VisitorPlayer(1);

  ASSERT_TRUE(ApplyKillStack(stackId, &killer, kTurn, "BAG2", m_map.get(), kChange));
  ExpectGone(stackId, leaderId);

  const CKelTomb* tomb = TombAt(cell);
  ASSERT_NE(tomb, nullptr);
  EXPECT_TRUE(zvtest::PlanOf(*m_map)->ContainsElementAt(cell, *tomb->GetId()));
  ASSERT_EQ(tomb->GetEntryCount(), 1);
  // Reading the first entry is valid only because the ASSERT above has established that there is
  // exactly one.
  const CKelTomb::Entry& entry = *tomb->BeginEntries();
  EXPECT_EQ(*entry.stackOwner, VisitorPlayer(2));
  EXPECT_EQ(*entry.killer, killer);
  EXPECT_EQ(entry.turn.Get(), kTurn.Get());
  EXPECT_EQ(std::string(entry.stackName->GetText()), name);

  const CKelmoraID bagId = VisitorBag(2);
  const CKelBag* bag = FindObjectAs<CKelBag>(m_map.get(), &bagId);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(*bag->GetPosition(), cell);
  // The image name passed to the kill is the one the new bag shows.
  EXPECT_EQ(std::string(bag->GetImage()), "BAG2");
  EXPECT_NE(GetBagList(m_map.get())->Find(bagId), GetBagList(m_map.get())->End());
  EXPECT_TRUE(zvtest::PlanOf(*m_map)->ContainsElementAt(cell, bagId));
  EXPECT_EQ(ItemsOf(*bag->GetInventory()), items);
  // The items change holder but keep their ids, so they must still be registered as objects.
  for (const CKelmoraID& item : items)
  {
    EXPECT_TRUE(IsListedItem(item));
  }
  EXPECT_FALSE(zvtest::PlanOf(*m_map)->ContainsElementAt(cell, stackId));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// A stack destroyed inside a city leaves no tomb and no bag: its items go
// to the city, which holds no stack any more.
TEST_F(StackRemoval, AStackKilledInACityLeavesItsItemsToTheCity)
{
  const CKelmoraID stackId = VisitorStack(3);
  const CKelmoraID leaderId = LeaderOf(3);
  const CKelmoraID item = zvtest::AddItem(*m_map, zvtest::VisitorItemType());
  ASSERT_TRUE(Stack(3)->GetInventory()->AddItem(nullptr, item, m_map.get()));
  const CKelmoraID cityId = VisitorVillage(1);
  CFortification* city = FindObjectAs<CFortification>(m_map.get(), &cityId);
  // The counts before the kill are the baseline; comparing against them works whatever tombs and
  // bags the scenario already holds.
  const int tombs = GetTombList(m_map.get())->GetCount();
  const int bags = GetBagList(m_map.get())->GetCount();
  const CKelmoraID killer = VisitorPlayer(2);

  ASSERT_TRUE(ApplyKillStack(stackId, &killer, kTurn, "BAG2", m_map.get(), kChange));
  ExpectGone(stackId, leaderId);
  EXPECT_EQ(city->GetStackId(), nullptr);
  // Compares the whole inventory, so the city must hold this one item and nothing else.
  EXPECT_EQ(ItemsOf(*city->GetInventory()), std::vector<CKelmoraID>{item});
  EXPECT_TRUE(IsListedItem(item));
  EXPECT_EQ(GetTombList(m_map.get())->GetCount(), tombs);
  EXPECT_EQ(GetBagList(m_map.get())->GetCount(), bags);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// Where a stack without items falls decides the tomb: open ground keeps one,
// water and forest none, and a summoned or noble leader leaves none.
TEST_F(StackRemoval, ATombStandsOnlyWhereAFallenLeaderCanLie)
{
  // One row of the table: the ground under the stack, a predicate that picks the leader's type,
  // and whether a tomb is expected.
  struct Case
  {
    const char* name;
    const LGroundCategory& ground;
    std::function<bool(IUsUnit*, IUsStackLeader*)> leader;
    bool tomb;
  };
  // On water and forest the ground alone rules the tomb out, so the kind of leader does not
  // matter.
  const auto anyLeader = [](IUsUnit*, IUsStackLeader*) { return true; };
  // Excludes nobles and summoned units, so that in the rows expecting a tomb the leader cannot be
  // the reason for its absence.
  const auto plainLeader = [](IUsUnit* unit, IUsStackLeader*)
  { return CastToNoble(unit) == nullptr && CastToSummon(unit) == nullptr; };
  const Case cases[] = {
      {"plain", LGroundCategory::L_PLAIN, plainLeader, true},
      {"mountain", LGroundCategory::L_MOUNTAIN, plainLeader, true},
      {"water", LGroundCategory::L_WATER, anyLeader, false},
      {"forest", LGroundCategory::L_FOREST, anyLeader, false},
      {"noble", LGroundCategory::L_PLAIN,
       [](IUsUnit* unit, IUsStackLeader*) { return CastToNoble(unit) != nullptr; }, false},
      {"summoned", LGroundCategory::L_PLAIN,
       [](IUsUnit* unit, IUsStackLeader*) { return CastToSummon(unit) != nullptr; }, false},
  };
  // Each row gets a fresh stack number and cell: numbers 10 to 15 give x from 12 to 17 at y 44, so
  // a tomb left by one row cannot be mistaken for another's.
  int number = 10;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const MapPosition cell{2 + number, 44};
    zvtest::SetCellWord(m_map.get(), cell, zvtest::CellWord(LTerrainCategory::L_NE, c.ground));
    AddStack(number, zvtest::FindLeaderType(c.leader), cell);
    ASSERT_TRUE(ApplyKillStack(VisitorStack(number), nullptr, kTurn, "BAG2", m_map.get(), kChange));
    EXPECT_EQ(TombAt(cell) != nullptr, c.tomb);
    // The stack has left the plan and had no items for a bag, so only a tomb can still occupy the
    // cell.
    EXPECT_EQ(zvtest::PlanOf(*m_map)->IsOccupied(cell), c.tomb);
    ++number;
  }
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// A second stack destroyed on the same cell adds its loss to the tomb there.
TEST_F(StackRemoval, ASecondLossOnACellJoinsItsTomb)
{
  // Copied by value, as the second stack is placed on this cell after the first one has been
  // destroyed.
  const MapPosition cell = *Stack(1)->GetPosition();
  const CKelmoraID killer = VisitorPlayer(2);
  ASSERT_TRUE(ApplyKillStack(VisitorStack(1), &killer, kTurn, "BAG2", m_map.get(), kChange));
  AddStack(4, zvtest::VisitorLeaderType(), cell);
  ASSERT_TRUE(ApplyKillStack(VisitorStack(4), nullptr, CTurnNumber(5), "BAG2", m_map.get(), kChange));

  const CKelTomb* tomb = TombAt(cell);
  ASSERT_NE(tomb, nullptr);
  // Two losses with a count of 1 show that the second kill opened no tomb of its own.
  EXPECT_EQ(GetTombList(m_map.get())->GetCount(), 1);
  ASSERT_EQ(tomb->GetEntryCount(), 2);
  // Entries stand in the order of the losses, so the second holds the null killer and turn 5.
  EXPECT_EQ((tomb->BeginEntries() + 1)->killer.Get(), nullptr);
  EXPECT_EQ((tomb->BeginEntries() + 1)->turn.Get(), 5);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// An erased stack leaves no trace: its units and items, the equipped one
// too, are destroyed, and the city it stood in holds no stack any more.
TEST_F(StackRemoval, AnErasedStackTakesItsUnitsAndItemsAlong)
{
  const CKelmoraID worn = zvtest::GiveWearableItem(*m_map, VisitorStack(3));
  ASSERT_TRUE(ApplyEquipItem(VisitorStack(3), worn, 1, m_map.get(), kChange));
  // Covers the items of stack 2 only; the worn item of stack 3 is checked separately below.
  const std::vector<CKelmoraID> items = ItemsOf(*Stack(2)->GetInventory());
  const CKelmoraID leaders[] = {LeaderOf(2), LeaderOf(3)};
  const int tombs = GetTombList(m_map.get())->GetCount();
  const int bags = GetBagList(m_map.get())->GetCount();

  ASSERT_TRUE(ApplyEraseStack(VisitorStack(2), m_map.get(), kChange));
  ASSERT_TRUE(ApplyEraseStack(VisitorStack(3), m_map.get(), kChange));
  ExpectGone(VisitorStack(2), leaders[0]);
  ExpectGone(VisitorStack(3), leaders[1]);
  for (const CKelmoraID& item : items)
  {
    EXPECT_EQ(m_map->FindObject(&item), nullptr);
  }
  EXPECT_FALSE(IsListedItem(worn));
  const CKelmoraID cityId = VisitorVillage(1);
  EXPECT_EQ(FindObjectAs<CFortification>(m_map.get(), &cityId)->GetStackId(), nullptr);
  EXPECT_EQ(GetTombList(m_map.get())->GetCount(), tombs);
  EXPECT_EQ(GetBagList(m_map.get())->GetCount(), bags);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// The stack the mission asks to destroy may be killed but not erased.
TEST_F(StackRemoval, TheMissionTargetCanBeKilledButNotErased)
{
  const CKelmoraID target = VisitorStack(1);
  GetMission(m_map.get())->Set(LObjectiveCategory::L_DESTROY_STACK, &target, 0);
  EXPECT_FALSE(ApplyEraseStack(target, m_map.get(), kCheck));
  // Another stack passes the same check, so the refusal above comes from the mission and not from
  // erasing as such.
  EXPECT_TRUE(ApplyEraseStack(VisitorStack(2), m_map.get(), kCheck));
  const CKelmoraID killer = VisitorPlayer(2);
  EXPECT_TRUE(ApplyKillStack(target, &killer, kTurn, "BAG2", m_map.get(), kChange));
}
}
