#include "../CityFixtures.h"
#include "../MapFixture.h"
#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Visitors/Villages/CVisitorChangePreviousOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"
#include "Scenario/Visitors/Villages/CVisitorChangeVillageSize.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
using zvtest::kChange;
using zvtest::VisitorPlayer;
using zvtest::VisitorVillage;

class VillageVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  CKelVillage* Village(int number) const
  {
    const CKelmoraID id = VisitorVillage(number);
    return FindObjectAs<CKelVillage>(m_map.get(), &id);
  }

  // The count of cells of each terrain in the square of that corner and side.
  std::map<int, int> TerrainsIn(MapPosition corner, int side) const
  {
    std::map<int, int> count;
    for (int y = corner.y; y < corner.y + side; ++y)
    {
      for (int x = corner.x; x < corner.x + side; ++x)
      {
        LTerrainCategory terrain;
        EXPECT_TRUE(zvtest::MapOf(*m_map)->GetTerrain(&terrain, {x, y}, m_map.get()));
        ++count[terrain.GetId()];
      }
    }
    return count;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(VillageVisitors, SizeAndGrowthTurnChangeTogether)
{
  ASSERT_TRUE(ApplyChangeVillageSize(VisitorVillage(1), 5, CTurnNumber(6), m_map.get(), kChange));
  EXPECT_EQ(Village(1)->GetVillageSize(), 5);
  EXPECT_EQ(*Village(1)->GetGrowthTurn(), CTurnNumber(6));
  ASSERT_TRUE(ApplyChangeVillageSize(VisitorVillage(1), 1, CTurnNumber(7), m_map.get(), kChange));
  EXPECT_EQ(Village(1)->GetVillageSize(), 1);
}

// A new owner paints the village's 4 x 4 cells with its race's land and
// redraws the ring around them; no owner paints neutral land.
TEST_F(VillageVisitors, TheOwnerRepaintsTheVillagesCells)
{
  const MapPosition corner = *Village(2)->GetPosition();
  const MapPosition outside{corner.x - 1, corner.y + 1};
  const uint32_t outsideBefore = zvtest::CellWordAt(m_map.get(), outside);
  const CKelmoraID human = VisitorPlayer(2);

  ASSERT_TRUE(ApplyChangeVillageOwner(VisitorVillage(2), &human, m_map.get(), kChange));
  EXPECT_EQ(*Village(2)->GetOwnerId(), human);
  EXPECT_EQ(TerrainsIn(corner, 4), (std::map<int, int>{{LTerrainCategory::L_HU.GetId(), 16}}));
  EXPECT_EQ(TerrainsIn({corner.x - 1, corner.y - 1}, 6)[LTerrainCategory::L_NE.GetId()], 36 - 16);
  // The neighbour keeps its land; its tiles follow the new border.
  EXPECT_NE(zvtest::CellWordAt(m_map.get(), outside), outsideBefore);

  ASSERT_TRUE(ApplyChangeVillageOwner(VisitorVillage(2), nullptr, m_map.get(), kChange));
  EXPECT_EQ(Village(2)->GetOwnerId(), nullptr);
  EXPECT_EQ(TerrainsIn(corner, 4), (std::map<int, int>{{LTerrainCategory::L_NE.GetId(), 16}}));
}

// The repaint of an owner change needs the blocks of the village's cells and
// of the ring around them, whose tiles it recomputes: with a block of the
// ring missing the change is refused in the check, and nothing changes.
TEST_F(VillageVisitors, AnOwnerChangeNeedsTheBlocksOfTheRingAroundTheVillage)
{
  const CKelmoraMap* map = zvtest::MapOf(*m_map);
  const CKelmoraID human = VisitorPlayer(2);
  // The first village with a block that only its ring touches.
  int villageNumber = 0;
  CKelmoraID ringBlock;
  for (int number = 1; number <= 3 && villageNumber == 0; ++number)
  {
    const MapPosition corner = *Village(number)->GetPosition();
    std::set<CKelmoraID> own;
    std::set<CKelmoraID> ring;
    for (int y = corner.y - 1; y <= corner.y + 4; ++y)
    {
      for (int x = corner.x - 1; x <= corner.x + 4; ++x)
      {
        const bool inside = x >= corner.x && x < corner.x + 4 && y >= corner.y && y < corner.y + 4;
        if (map->IsInside({x, y}))
        {
          (inside ? own : ring).insert(map->MakeMapBlockId({x, y}));
        }
      }
    }
    for (const CKelmoraID& block : ring)
    {
      if (own.count(block) == 0)
      {
        villageNumber = number;
        ringBlock = block;
        break;
      }
    }
  }
  ASSERT_NE(villageNumber, 0) << "no village whose ring crosses into another block";
  ASSERT_TRUE(m_map->EraseObject(ringBlock));
  const std::string before = zvtest::SnapshotScenario(*m_map);
  EXPECT_FALSE(ApplyChangeVillageOwner(VisitorVillage(villageNumber), &human, m_map.get(), 0));
  EXPECT_FALSE(ApplyChangeVillageOwner(VisitorVillage(villageNumber), &human, m_map.get(), kChange));
  EXPECT_EQ(zvtest::SnapshotScenario(*m_map), before);
}

// Until the scenario's stacks can follow the village's owner, a village with
// a stack in it keeps its owner rather than change without its stack.
TEST_F(VillageVisitors, AVillageWithAStackIsRefusedInTheCheck)
{
  zvtest::CitySetup setup;
  setup.scenarioIndex = zvtest::kVisitorScenario;
  setup.number = 2;
  const CKelmoraID id = VisitorVillage(2);
  auto* village = new CKelVillage(&id);
  const zvtest::Fields fields =
      zvtest::WithField(zvtest::CityFields(setup), "STACK",
                        zvtest::IdText(zvtest::ScenarioId(zvtest::kVisitorScenario, "KC", 1)));
  ASSERT_EQ(zvtest::ReadFields(village, fields, m_map.get()), "");
  ASSERT_TRUE(m_map->ReplaceObject(village));

  const CKelmoraID human = VisitorPlayer(2);
  EXPECT_FALSE(ApplyChangeVillageOwner(VisitorVillage(2), &human, m_map.get(), 0));
  EXPECT_EQ(Village(2)->GetOwnerId(), nullptr);
}

TEST_F(VillageVisitors, PreviousOwnersAreRacesAddedAndRemovedOnce)
{
  ASSERT_TRUE(ApplyChangePreviousOwner(VisitorVillage(2), VisitorPlayer(2), true, m_map.get(), kChange));
  EXPECT_TRUE(Village(2)->IsPreviousOwner(LRaceCategory::L_HUMAN));
  EXPECT_TRUE(Village(2)->IsPreviousOwner(LRaceCategory::L_UNDEAD));
  ASSERT_TRUE(ApplyChangePreviousOwner(VisitorVillage(2), VisitorPlayer(1), false, m_map.get(), kChange));
  EXPECT_FALSE(Village(2)->IsPreviousOwner(LRaceCategory::L_UNDEAD));
  EXPECT_FALSE(ApplyChangePreviousOwner(VisitorVillage(2), VisitorPlayer(1), false, m_map.get(), kChange));
}
}
