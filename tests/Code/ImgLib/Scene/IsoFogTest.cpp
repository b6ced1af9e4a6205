#include "ImgLib/Scene/IsoFog.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLibFixtures.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/NeighbourTiles.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

using namespace imglibtest;

namespace
{
class IsoFogTest : public SceneFixture
{
protected:
  explicit IsoFogTest(const std::set<std::string>& omitted = {}) : SceneFixture(omitted)
  {
    if (m_scenario != nullptr)
    {
      EXPECT_TRUE(ExploreLeftHalf(*m_scenario, m_player));
      m_fog = GetPlayerFog(m_scenario, m_player);
    }
  }

  CKelmoraMapFog* m_fog = nullptr;
};

TEST_F(IsoFogTest, TileIndexesFollowTheFoggedNeighboursAndTheEdge)
{
  ASSERT_NE(m_fog, nullptr);
  // Inside the fogged half every neighbour is alike; on the border to the
  // seen half the three neighbours to the left are not.
  EXPECT_EQ(FogTileIndex({70, 40}, *m_fog), LookupNeighbourTile(0xFF));
  EXPECT_EQ(FogTileIndex({48, 40}, *m_fog), LookupNeighbourTile(0b01111100));
  EXPECT_EQ(FogTileIndex({47, 40}, *m_fog), LookupNeighbourTile(0b11000111));
  // Off the map counts as alike.
  EXPECT_EQ(FogTileIndex({95, 0}, *m_fog), LookupNeighbourTile(0xFF));
  EXPECT_EQ(FogTileIndex({-1, 0}, *m_fog), 0);

  struct SEdge
  {
    MapPosition cell;
    int index;
  };
  const SEdge edges[] = {{{0, 0}, 82},   {{40, 0}, 83}, {{95, 0}, 84}, {{95, 40}, 85}, {{95, 95}, 86},
                         {{40, 95}, 87}, {{0, 95}, 88}, {{0, 40}, 89}, {{40, 40}, 0},  {{1, 1}, 0}};
  for (const SEdge& e : edges)
    EXPECT_EQ(FogEdgeIndex(e.cell, 96), e.index) << e.cell.x << "," << e.cell.y;
}

TEST_F(IsoFogTest, FoggedCellsGetTilesAndEdgesSeenCellsNothing)
{
  ASSERT_NE(m_fog, nullptr);
  ShowIsoFog(m_scenario, &m_player);
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  struct SCase
  {
    int x, y;
    bool fog, border;
  };
  const SCase cases[] = {{95, 0, true, true},   {70, 40, true, false},  {95, 50, true, true},
                         {48, 95, true, true},  {47, 95, false, false}, {0, 0, false, false},
                         {20, 20, false, false}};
  for (const SCase& c : cases)
  {
    EXPECT_EQ(minimap->IsCellVisible({c.x, c.y}), !c.fog) << c.x << "," << c.y;
    EXPECT_EQ(TakeImage(c.x, c.y, LIsoLayer::FOG), c.fog) << c.x << "," << c.y;
    EXPECT_EQ(TakeImage(c.x, c.y, LIsoLayer::FOG_BORDER), c.border) << c.x << "," << c.y;
  }
  // Without a player every fog image goes and the minimap shows it all.
  ShowIsoFog(m_scenario, nullptr);
  EXPECT_FALSE(TakeImage(80, 80, LIsoLayer::FOG));
  EXPECT_TRUE(minimap->IsCellVisible({80, 80}));
}

class IsoFogMissingTest : public IsoFogTest
{
protected:
  IsoFogMissingTest() : IsoFogTest({"GFOG8400"}) {}
};

TEST_F(IsoFogMissingTest, ACellWhoseFogImageIsMissingKeepsItsMinimapBit)
{
  ASSERT_NE(m_fog, nullptr);
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  minimap->UpdateFogCell({95, 0}, false);
  ShowIsoFogTile({95, 0}, m_fog, m_scenario);
  // The tile went on, its edge is missing: no border and no minimap change.
  EXPECT_TRUE(TakeImage(95, 0, LIsoLayer::FOG));
  EXPECT_FALSE(TakeImage(95, 0, LIsoLayer::FOG_BORDER));
  EXPECT_TRUE(minimap->IsCellVisible({95, 0}));
  // A cell outside the fog map changes nothing at all.
  ShowIsoFogTile({96, 0}, m_fog, m_scenario);
  ShowIsoFogTile({95, 1}, m_fog, m_scenario);
  EXPECT_FALSE(minimap->IsCellVisible({95, 1}));
}
}
