/*
 * Creates and erases bags on a scenario map built anew for each test, and checks that the map's
 * objects, the bag list and the plan agree after each change. The fixture loads the global data
 * before it builds the scenario, and its helpers prepare the ground and roads that the bags are
 * placed on. Calls with kChange carry out the work, while calls with kCheck only ask for the
 * verdict. Both tests finish by saving and reloading the map, so a half-registered bag or item
 * would show there too.
 */
#include "../MapFixture.h"
#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Visitors/Bags/CVisitorCreateBag.h"
#include "Scenario/Visitors/Bags/CVisitorEraseBag.h"
#include "Scenario/Visitors/Items/CVisitorCreateItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::kChange;
using zvtest::kCheck;
using zvtest::VisitorBag;

class BagVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  void SetGround(MapPosition cell, const LGroundCategory& ground)
  {
    zvtest::SetCellWord(m_map.get(), cell, zvtest::CellWord(LTerrainCategory::L_NE, ground));
  }
  // A road is entered in three places: the map's objects, the road list and the plan. A failed
  // ASSERT here leaves only this helper, so the calling test still runs on.
  void AddRoad(MapPosition cell)
  {
    CKelRoadList* roads = GetRoadList(m_map.get());
    // The identifier is made from the road list's category index and the cell's coordinates, so
    // two different cells give two different road identifiers.
    const CKelmoraID id =
        CKelmoraID::FromMapPosition(roads->GetId()->GetCategoryIndex(), CKelRoad::kIdType, cell.x, cell.y);
    auto* road = new CKelRoad(&id);
    road->Place(0);
    ASSERT_TRUE(m_map->InsertObject(road));
    ASSERT_TRUE(roads->Add(nullptr, id));
    ASSERT_TRUE(zvtest::PlanOf(*m_map)->AddElement(road));
  }
  CKelBag* Bag(int number) const
  {
    const CKelmoraID id = VisitorBag(number);
    return FindObjectAs<CKelBag>(m_map.get(), &id);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// A bag lies on plain, water or forest, also on a road, never on a mountain;
// a new bag is placed with its picture, listed and in the plan, and empty.
TEST_F(BagVisitors, ANewBagLiesOnOpenGroundOrARoad)
{
  struct Case
  {
    const char* name;
    MapPosition cell;
    const LGroundCategory& ground;
    bool road;
    bool accepted;
  };
  const Case cases[] = {
      {"plain", {2, 3}, LGroundCategory::L_PLAIN, false, true},
      {"water", {3, 3}, LGroundCategory::L_WATER, false, true},
      {"forest", {4, 3}, LGroundCategory::L_FOREST, false, true},
      {"mountain", {5, 3}, LGroundCategory::L_MOUNTAIN, false, false},
      {"road on plain", {6, 3}, LGroundCategory::L_PLAIN, true, true},
  };
  // The running count doubles as the number of the newest bag, which holds as long as the bags are
  // numbered without gaps. Starting from one bag, plain, water and forest give bags 2, 3 and 4,
  // the mountain leaves the count at 4, and the road cell gets bag 5.
  int bags = GetBagList(m_map.get())->GetCount();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetGround(c.cell, c.ground);
    if (c.road)
    {
      AddRoad(c.cell);
    }
    const std::string image = std::string("BAG") + std::to_string(bags + 1);
    EXPECT_EQ(ApplyCreateBag(c.cell, image.c_str(), m_map.get(), kChange), c.accepted);
    if (!c.accepted)
    {
      continue;
    }
    ++bags;
    const CKelBag* bag = Bag(bags);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(*bag->GetPosition(), c.cell);
    EXPECT_EQ(std::string(bag->GetImage()), image);
    EXPECT_EQ(bag->GetInventory()->GetItemCount(), 0);
    EXPECT_NE(GetBagList(m_map.get())->Find(VisitorBag(bags)), GetBagList(m_map.get())->End());
    EXPECT_TRUE(zvtest::PlanOf(*m_map)->ContainsElementAt(c.cell, VisitorBag(bags)));
    // One bag to a cell.
    EXPECT_FALSE(ApplyCreateBag(c.cell, "BAG9", m_map.get(), kCheck));
  }
  // The refused mountain case also ran with kChange, so an equal count shows that the refusal
  // added nothing to the list.
  EXPECT_EQ(GetBagList(m_map.get())->GetCount(), bags);
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}

// An erased bag leaves the map, the list and the plan, and the items in it
// are destroyed with it.
TEST_F(BagVisitors, AnErasedBagTakesItsItemsAlong)
{
  const MapPosition cell{5, 40};
  ASSERT_TRUE(ApplyCreateBag(cell, "BAG2", m_map.get(), kChange));
  const CKelmoraID bagId = VisitorBag(2);
  for (int i = 0; i < 3; ++i)
  {
    ASSERT_TRUE(ApplyCreateItem(bagId, zvtest::VisitorItemType(), m_map.get(), kChange));
  }
  // The identifiers are copied out first, because the inventory they are read from goes away with
  // the bag.
  std::vector<CKelmoraID> items;
  for (int i = 0; i < Bag(2)->GetInventory()->GetItemCount(); ++i)
  {
    items.push_back(*Bag(2)->GetInventory()->GetItemAt(i));
  }
  ASSERT_EQ(items.size(), 3u);
  const CKelItemList* itemList = GetItemList(m_map.get());
  // Counted after the three items were created, so the erasure must bring it down by exactly 3.
  const int listed = itemList->GetCount();

  ASSERT_TRUE(ApplyEraseBag(bagId, m_map.get(), kChange));
  EXPECT_EQ(Bag(2), nullptr);
  EXPECT_EQ(GetBagList(m_map.get())->Find(bagId), GetBagList(m_map.get())->End());
  EXPECT_FALSE(zvtest::PlanOf(*m_map)->IsOccupied(cell));
  for (const CKelmoraID& item : items)
  {
    EXPECT_EQ(m_map->FindObject(&item), nullptr);
    EXPECT_EQ(itemList->Find(item), itemList->End());
  }
  EXPECT_EQ(itemList->GetCount(), listed - 3);
  // The scenario's own bag stays, and erasing the same bag twice is refused because it can no
  // longer be found.
  EXPECT_NE(Bag(1), nullptr);
  EXPECT_FALSE(ApplyEraseBag(bagId, m_map.get(), kCheck));
  zvtest::ExpectSavesAndReloadsEqual(*m_map);
}
}
