#include "ObjectFixtures.h"
#include "RulesFixture.h"
#include "VisitorFixture.h"

#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Directions.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Scouting.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::VisitorPlayer;
using zvtest::VisitorStack;
using zvtest::VisitorVillage;

class RuleFog : public ::testing::Test
{
protected:
  void SetUp() override { m_map = zvtest::MakeRulesScenario(); }

  int StackRadius(int number) const
  {
    const CKelmoraID id = VisitorStack(number);
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &id);
    const IUsStackLeader* leader = stack != nullptr ? stack->FindLeaderType(m_map.get()) : nullptr;
    EXPECT_NE(leader, nullptr);
    return leader != nullptr ? leader->GetScoutingRange() : 0;
  }

  MapPositionSet VillageTiles(int number) const
  {
    const CKelmoraID id = VisitorVillage(number);
    const CFortification* village = FindObjectAs<CFortification>(m_map.get(), &id);
    MapPositionSet tiles;
    if (village != nullptr)
    {
      CollectSquareTiles(&tiles, MakeRect(*village->GetPosition(), *village->GetSize()),
                         village->GetScoutRange(m_map.get()));
    }
    return tiles;
  }

  CKelmoraMapFog* Fog(int player) const { return GetPlayerFogMap(m_map.get(), VisitorPlayer(player)); }

  // Every cell of the player's fog is covered exactly where `seen` lacks it.
  void ExpectSeenExactly(int player, const MapPositionSet& seen) const
  {
    const CKelmoraMapFog* fog = Fog(player);
    ASSERT_NE(fog, nullptr);
    int wrong = 0;
    for (int y = 0; y < fog->GetSide(); ++y)
    {
      for (int x = 0; x < fog->GetSide(); ++x)
      {
        bool covered = false;
        ASSERT_TRUE(fog->GetFog(&covered, {x, y}));
        wrong += covered == (seen.count({x, y}) != 0) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << "player " << player;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(RuleFog, AStackSeesItsSquareFromItsCellOrTheGivenOneButNotFromInsideACity)
{
  const int radius = StackRadius(1);
  ASSERT_GT(radius, 0);
  MapPositionSet tiles{{1, 1}};
  CollectStackScoutTiles(m_map.get(), VisitorStack(1), &tiles, -1, -1);
  EXPECT_EQ(tiles, zvtest::ScoutSquare({15, 15}, radius));
  CollectStackScoutTiles(m_map.get(), VisitorStack(1), &tiles, 3, 40);
  EXPECT_EQ(tiles, zvtest::ScoutSquare({3, 40}, radius));

  // Stack 3 stands inside village 1; a village and a player are no stacks.
  for (const CKelmoraID& id : {VisitorStack(3), VisitorVillage(1), VisitorPlayer(1)})
  {
    tiles = {{1, 1}};
    CollectStackScoutTiles(m_map.get(), id, &tiles, -1, -1);
    EXPECT_TRUE(tiles.empty()) << zvtest::IdText(id);
  }
  tiles = {{1, 1}};
  CollectFortificationScoutTiles(m_map.get(), VisitorStack(1), &tiles);
  EXPECT_TRUE(tiles.empty());
  CollectFortificationScoutTiles(m_map.get(), VisitorVillage(1), &tiles);
  EXPECT_EQ(tiles, VillageTiles(1));
  EXPECT_FALSE(tiles.empty());
}

// Refogging covers the whole map and then uncovers exactly what the
// player's cities and stacks see; the other players' objects reveal nothing.
TEST_F(RuleFog, RefoggingLeavesExactlyWhatThePlayersCitiesAndStacksSee)
{
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(1)));
  MapPositionSet seen = zvtest::ScoutSquare({15, 15}, StackRadius(1));
  for (int village : {1, 3})
  {
    const MapPositionSet tiles = VillageTiles(village);
    seen.insert(tiles.begin(), tiles.end());
  }
  ExpectSeenExactly(1, seen);

  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(2)));
  ExpectSeenExactly(2, zvtest::ScoutSquare({30, 30}, StackRadius(2)));

  // Player 3 owns nothing: all covered. Player 4 has no fog.
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(3)));
  ExpectSeenExactly(3, {});
  EXPECT_FALSE(RefogPlayer(m_map.get(), VisitorPlayer(4)));
}

TEST_F(RuleFog, UnfoggingAroundAStackRecordsOnlyTheCellsThatWereCovered)
{
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(2)));
  const int radius = StackRadius(2);
  // Near the corner of the map: the cells off the map are skipped.
  MapPositionSet changed;
  ASSERT_TRUE(UnfogAroundStack(m_map.get(), VisitorStack(2), 0, 47, &changed));
  MapPositionSet expected;
  for (const MapPosition& cell : zvtest::ScoutSquare({0, 47}, radius))
  {
    if (cell.x >= 0 && cell.y < 48)
    {
      expected.insert(cell);
    }
  }
  EXPECT_EQ(changed, expected);

  // Again from a cell one step on: only the new cells are recorded.
  changed.clear();
  ASSERT_TRUE(UnfogAroundStack(m_map.get(), VisitorStack(2), 1, 47, &changed));
  for (const MapPosition& cell : changed)
  {
    EXPECT_EQ(expected.count(cell), 0U);
  }
  EXPECT_FALSE(changed.empty());

  // The stack's own cell is used for -1, -1; nothing new around it.
  changed.clear();
  ASSERT_TRUE(UnfogAroundStack(m_map.get(), VisitorStack(2), -1, -1, &changed));
  EXPECT_TRUE(changed.empty());
}

// A stack on the map's last column uncovers that column and the ones
// before it within its range, and nothing beyond the map.
TEST_F(RuleFog, AStackOnTheLastColumnUncoversIt)
{
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(2)));
  const int side = Fog(2)->GetSide();
  const int radius = StackRadius(2);
  const MapPosition edge{side - 1, side / 2};
  ASSERT_TRUE(UnfogAroundStack(m_map.get(), VisitorStack(2), edge.x, edge.y, nullptr));
  int lastColumn = 0;
  for (const MapPosition& cell : zvtest::ScoutSquare(edge, radius))
  {
    if (cell.x >= side)
    {
      continue;
    }
    bool covered = true;
    ASSERT_TRUE(Fog(2)->GetFog(&covered, cell));
    EXPECT_FALSE(covered) << cell.x << "," << cell.y;
    lastColumn += cell.x == side - 1 ? 1 : 0;
  }
  EXPECT_EQ(lastColumn, 2 * radius + 1);
}

TEST_F(RuleFog, CoveringARectangleNeverHidesWhatThePlayersOwnObjectsSee)
{
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(1)));
  MapPositionSet seen = zvtest::ScoutSquare({15, 15}, StackRadius(1));
  for (int village : {1, 3})
  {
    const MapPositionSet tiles = VillageTiles(village);
    seen.insert(tiles.begin(), tiles.end());
  }
  // Uncover a 5 x 5 block (corners included) at the map's edge, then cover
  // everything from (0, 0) to (30, 30) again.
  ASSERT_TRUE(SetFogRectangle(m_map.get(), VisitorPlayer(1), false, {46, 46, 47, 47}, 2));
  MapPositionSet withBlock = seen;
  for (int y = 44; y < 48; ++y)
  {
    for (int x = 44; x < 48; ++x)
    {
      withBlock.insert({x, y});
    }
  }
  ExpectSeenExactly(1, withBlock);
  ASSERT_TRUE(SetFogRectangle(m_map.get(), VisitorPlayer(1), true, {0, 0, 30, 30}, 0));
  ExpectSeenExactly(1, withBlock);
  ASSERT_TRUE(SetFogRectangle(m_map.get(), VisitorPlayer(1), true, {40, 40, 48, 48}, 0));
  ExpectSeenExactly(1, seen);
  EXPECT_FALSE(SetFogRectangle(m_map.get(), VisitorPlayer(4), true, {0, 0, 1, 1}, 0));
}

TEST_F(RuleFog, OnlyOwnedCitiesUncoverTheirSurroundings)
{
  ASSERT_TRUE(RefogPlayer(m_map.get(), VisitorPlayer(3)));
  // Village 2 has no owner: nothing anywhere changes.
  ASSERT_TRUE(UnfogAroundFortification(m_map.get(), VisitorVillage(2)));
  ExpectSeenExactly(3, {});
  // Village 1 of player 1 uncovers its square in player 1's fog only.
  ASSERT_NE(Fog(1), nullptr);
  ASSERT_TRUE(Fog(1)->SetFogArea(true, {0, 0, 48, 48}, nullptr));
  ASSERT_TRUE(UnfogAroundFortification(m_map.get(), VisitorVillage(1)));
  ExpectSeenExactly(1, VillageTiles(1));
  ExpectSeenExactly(3, {});
}
}
