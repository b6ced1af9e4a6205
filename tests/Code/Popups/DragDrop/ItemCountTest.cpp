/*
 * Checks how items are counted by type and how an inventory counter gives one out and takes it
 * back. The fixture makes items from a string of letters, and CItemCount or CInventoryCounter
 * groups them in that order. The tests then read group sizes, line numbers and insert positions,
 * and the special values returned when nothing matches.
 */
#include "SampleGlobals.h"
#include "StackFixtures.h"
#include "VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Popups/DragDrop/Inventories/CInventoryCounter.h"
#include "Popups/DragDrop/Inventories/CItemCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using zvtest::AddItem;
using zvtest::VisitorItemOf;

// Items of a heal potion type (H), a boost potion type (B) and a wand type
// (W) in a scenario of the visitor fixture, counted in a given order.
class ItemCountTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The visitor scenario's lords and items come from the sample game data.
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    m_map = zvtest::MakeVisitorScenario();
    m_heal = VisitorItemOf(LItemCategory::L_POTION_HEAL);
    m_boost = VisitorItemOf(LItemCategory::L_POTION_BOOST);
    m_wand = VisitorItemOf(LItemCategory::L_WAND);
    // An invalid type would make later counts fail for reasons that have nothing to do with
    // counting.
    ASSERT_TRUE(m_heal.IsValid() && m_boost.IsValid() && m_wand.IsValid());
  }

  // New items of the map, one per letter of the kinds.
  std::vector<CKelmoraID> Items(const char* kinds)
  {
    std::vector<CKelmoraID> items;
    for (const char* kind = kinds; *kind; ++kind)
      items.push_back(AddItem(*m_map, TypeOf(*kind)));
    return items;
  }
  // Any letter other than H and B gives the wand type.
  CKelmoraID TypeOf(char kind) const { return kind == 'H' ? m_heal : kind == 'B' ? m_boost : m_wand; }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_heal;
  CKelmoraID m_boost;
  CKelmoraID m_wand;
};

TEST_F(ItemCountTest, GroupsFollowFirstAppearanceWithTheirCounts)
{
  struct Case
  {
    const char* kinds;
    const char* groups; // one letter a group, in order
    std::vector<int> counts;
  };
  const Case cases[] = {
      {"HHB", "HB", {2, 1}},
      {"BHB", "BH", {2, 1}},
      {"WHW", "WH", {2, 1}},
      {"", "", {}},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(entry.kinds);
    const CItemCount count(Items(entry.kinds), m_map.get(), nullptr, nullptr);
    // Must hold before the loop runs, as the group number indexes both the letters and the
    // expected counts.
    ASSERT_EQ(count.GetSize(), static_cast<int>(entry.counts.size()));
    for (int group = 0; group < count.GetSize(); ++group)
    {
      const CKelmoraID type = TypeOf(entry.groups[group]);
      EXPECT_EQ(*count.GetGroupType(group), type);
      EXPECT_EQ(count.GetTypeCount(type), entry.counts[static_cast<std::size_t>(group)]);
    }
  }
}

TEST_F(ItemCountTest, ExcludedItemsAreNeverCountedAndEmptyGroupsGo)
{
  const std::vector<CKelmoraID> items = Items("HBB");
  // Leaves out the only H of "HBB", so its group never appears and just the boost group remains.
  CItemCount count(items, m_map.get(), &items[0], nullptr);
  ASSERT_EQ(count.GetSize(), 1);
  EXPECT_EQ(count.GetTypeCount(m_heal), 0);
  count.Add(items[0]);
  EXPECT_EQ(count.GetTypeCount(m_heal), 0) << "an excluded item stays out when added again";

  // Replaces the earlier exclusion instead of adding to it. The potion items[0] is free again but
  // isn't counted until the Add below.
  count.SetExcluded(&items[1], &items[2]);
  EXPECT_EQ(count.GetSize(), 0) << "the boost group lost both items";
  count.Add(items[0]);
  EXPECT_EQ(count.GetTypeCount(m_heal), 1) << "no longer excluded";
}

TEST_F(ItemCountTest, TakingLeavesAnEmptyLineUntilPutBack)
{
  const std::vector<CKelmoraID> items = Items("HB");
  CInventoryCounter counter(items, m_map.get(), nullptr, nullptr);
  const CKelmoraID* taken = counter.Take(0);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, items[0]);
  EXPECT_EQ(counter.GetSize(), 2) << "the line stays";
  EXPECT_EQ(counter.CountOf(m_heal), 0);
  EXPECT_EQ(counter.Take(0), nullptr) << "nothing left to take from the line";
  EXPECT_EQ(*counter.GetTaken(), items[0]) << "a refused take keeps the taken item";

  counter.PutBack();
  EXPECT_EQ(counter.CountOf(m_heal), 1);
  EXPECT_EQ(counter.GetTaken(), nullptr);
  // The first put-back cleared the taken item, so this one has nothing to return and the count
  // stays at 1 instead of rising to 2.
  counter.PutBack();
  EXPECT_EQ(counter.CountOf(m_heal), 1) << "a second put-back adds nothing";
}

TEST_F(ItemCountTest, TakeOutsideTheLinesTakesNothing)
{
  CInventoryCounter counter(Items("HB"), m_map.get(), nullptr, nullptr);
  for (int line : {-1, 2, 100})
  {
    EXPECT_EQ(counter.Take(line), nullptr) << line;
    EXPECT_EQ(counter.GetTaken(), nullptr) << line;
  }
  EXPECT_EQ(counter.CountOf(m_heal) + counter.CountOf(m_boost), 2);
}

TEST_F(ItemCountTest, CountsByTypeOrItemAndNothingForOtherIds)
{
  const std::vector<CKelmoraID> items = Items("HHB");
  const CInventoryCounter counter(items, m_map.get(), nullptr, nullptr);
  EXPECT_EQ(counter.CountOf(m_heal), 2);
  EXPECT_EQ(counter.CountOf(items[2]), 1) << "an item counts as its type";
  // A stack's id is neither an item nor an item type, so it counts as 0, and so does an empty id.
  EXPECT_EQ(counter.CountOf(zvtest::VisitorStack(1)), 0);
  EXPECT_EQ(counter.CountOf(CKelmoraID()), 0);
}

TEST_F(ItemCountTest, LinesOfWandsAreTheirOwn)
{
  const std::vector<CKelmoraID> items = Items("WHW");
  const CInventoryCounter counter(items, m_map.get(), nullptr, nullptr);
  // "WHW" gives two lines, W and H. A failed search by type returns the size plus one, 3 here,
  // while a failed search by item returns the size itself, 2, so callers can't test both in the
  // same way.
  EXPECT_EQ(counter.LineOfType(m_wand), counter.GetSize() + 1) << "wands are never looked up by type";
  EXPECT_EQ(counter.LineOfType(m_heal), 1);
  EXPECT_EQ(counter.LineOfType(m_boost), counter.GetSize() + 1) << "absent";
  EXPECT_EQ(counter.LineOfItem(items[0]), 0) << "the wand line's first item";
  EXPECT_EQ(counter.LineOfItem(items[2]), counter.GetSize()) << "another wand is not that line";
  EXPECT_EQ(counter.LineOfItem(items[1]), 1);
}

TEST_F(ItemCountTest, InsertPositions)
{
  const CItemCount count(Items("HW"), m_map.get(), nullptr, nullptr);
  // A type that already has a group goes to that group's place, here 0. The other two get 2, the
  // number of groups, which is the end.
  EXPECT_EQ(count.FindInsertPosition(m_heal), 0);
  EXPECT_EQ(count.FindInsertPosition(m_wand), 2) << "a wand goes last even beside its group";
  EXPECT_EQ(count.FindInsertPosition(m_boost), 2) << "a new type goes last";
}
}
