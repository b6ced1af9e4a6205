/*
 * Saves a filled scenario, loads it into an empty one with the same identifier and compares the
 * objects of both. MakeScenario fills the scenario; one test sends it through the database files
 * and the other through the network bytes, each with three map sides. The fixture loads the game
 * data first, which the item types need.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestObjects.h"
#include "TestPaths.h"

#include "Base/Streams/CStreamBits.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::ScenarioId;

// A scenario of the side with painted land, a fog, an item list, a bag list
// and a bag holding two items on the map and in the plan.
std::unique_ptr<CKelmoraScenarioMap> MakeScenario(int index, int side)
{
  auto map = zvtest::MakeMapScenario(index, side, false);
  MapPositionSet touched;
  EXPECT_TRUE(zvtest::MapOf(*map)->ChangeTerrain(LTerrainCategory::L_HE, {{3, 3}, {side - 2, 5}}, &touched,
                                                 map.get()));
  const CKelmoraScenario* root = zvtest::RootOf(*map);
  auto* items = new CKelItemList(root->GetItemListId());
  auto* bags = new CKelBagList(root->GetBagListId());
  map->InsertObject(items);
  map->InsertObject(bags);

  const CKelmoraID fogId = ScenarioId(index, "FG", 1);
  auto* fog = new CKelmoraMapFog(&fogId);
  const CKelmoraID player = ScenarioId(index, "PL", 1);
  fog->SetPlayerId(&player);
  fog->SetSide(side);
  // The order matters: the whole map is set first and a smaller area is then cleared. The other
  // way round the second call would cover the cleared area again and leave the fog uniform.
  fog->SetFogArea(true, {0, 0, side, side}, nullptr);
  fog->SetFogArea(false, {2, 2, 9, 7}, nullptr);
  map->InsertObject(fog);

  const CKelmoraID bagId = bags->MakeNewBagId();
  auto* bag = new CKelBag(&bagId);
  // The last cell in the corner, for instance 47:47 with a side of 48, so the largest coordinates
  // are stored too.
  EXPECT_TRUE(bag->Place(map.get(), {side - 1, side - 1}, "BAGGOLD"));
  map->InsertObject(bag);
  EXPECT_TRUE(bags->Add(map.get(), nullptr, bagId));
  EXPECT_TRUE(zvtest::PlanOf(*map)->AddElement(bag));
  for (const char* type : {"G000IG0001", "G000IG0002"})
  {
    const CKelmoraID itemId = items->MakeNewId();
    auto* item = new CKelItem(&itemId);
    EXPECT_TRUE(item->SetType(map.get(), CKelmoraID(type)));
    map->InsertObject(item);
    // The item must be listed before the next round, or MakeNewId would give the second item the
    // same identifier.
    EXPECT_TRUE(items->Add(map.get(), nullptr, itemId));
    EXPECT_TRUE(bag->GetInventory()->AddItem(nullptr, itemId, map.get()));
  }
  return map;
}

class MapStorage : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  zvtest::TempDir m_dir;
};

TEST_F(MapStorage, MapsFogsItemsAndBagsRoundTripThroughTheDatabase)
{
  const std::string folder = zvtest::MakeScenarioDatabase(m_dir);
  for (int side : {48, 72, 96})
  {
    // The sides give scenario numbers 6, 9 and 12, so the three can share one database folder
    // without mixing their rows.
    auto saved = MakeScenario(side / 8, side);
    {
      // The inner scope destroys the writing environment before another one opens the same folder
      // for reading.
      CKelStreamEnvDB env(saved->GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.c_str());
      ASSERT_TRUE(saved->Stream(&env)) << env.GetError();
      ASSERT_TRUE(env.Commit()) << env.GetError();
    }
    CKelmoraScenarioMap loaded(*saved->GetScenarioId());
    CKelStreamEnvDB env(saved->GetScenarioId(), CKelStreamEnvDB::kModeRead, folder.c_str());
    ASSERT_TRUE(loaded.Stream(&env) && env.Commit()) << env.GetError();
    zvtest::ExpectSameObjects(*saved, loaded);
    // Only the rows of this scenario are counted, with its number padded to three digits:
    // S006SC0000 for a side of 48 and S012SC0000 for 96. A block covers 32 cells, so 48 gives 6
    // times 12, or 72 rows.
    EXPECT_EQ(zvtest::CountRows(folder + "/SMapBlck.dbf", std::string("S") + (side / 8 < 10 ? "00" : "0") +
                                                              std::to_string(side / 8) + "SC0000"),
              (side / 8) * (side / 4));
  }
}

TEST_F(MapStorage, MapsFogsItemsAndBagsRoundTripThroughTheNetworkForm)
{
  for (int side : {48, 72, 96})
  {
    // One scenario number is enough here, because each round has its own bytes and shares no
    // storage with the others.
    auto saved = MakeScenario(2, side);
    const std::string bytes = zvtest::MapBytes(*saved);
    // Empty bytes mean that nothing was written, and there would be nothing to load.
    ASSERT_FALSE(bytes.empty());
    CStreamBits bits(bytes.data(), static_cast<int>(bytes.size()), false);
    CKelStreamEnvNet env(&bits);
    CKelmoraScenarioMap loaded(*saved->GetScenarioId());
    ASSERT_TRUE(loaded.Stream(&env)) << env.GetError();
    zvtest::ExpectSameObjects(*saved, loaded);
  }
}
}
