/*
 * Checks that a cell's ground decides its overlay in the iso engine, and that building the whole
 * scene drops old images, then shows terrain and fog and sets the minimap's visible cells.
 * FindCell picks real cells from the sample map. TakeImage reads the engine back and removes the
 * image it finds, so asking twice about one cell can give two answers.
 */
#include "ImgLib/Scene/IsoScene.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

using namespace imglibtest;

namespace
{
class IsoSceneTest : public SceneFixture
{
protected:
  // The first cell of the ground (and of the terrain, when given).
  MapPosition FindCell(const LGroundCategory& ground, const LTerrainCategory* terrain = nullptr)
  {
    const CKelmoraMap* map = GetKelmoraMap(m_scenario);
    // Rows are scanned from y 0, each from x 0, and the first match wins; (-1, -1) means there is
    // none.
    for (int y = 0; y < map->GetSide(); ++y)
      for (int x = 0; x < map->GetSide(); ++x)
      {
        LGroundCategory g;
        LTerrainCategory t;
        // The terrain must be readable even when the caller asks for no particular one.
        if (map->GetGround(&g, {x, y}, m_scenario) && g == ground &&
            map->GetTerrain(&t, {x, y}, m_scenario) && (terrain == nullptr || t == *terrain))
          return {x, y};
      }
    return {-1, -1};
  }
};

TEST_F(IsoSceneTest, EachGroundGetsItsTileAndOverlay)
{
  ASSERT_NE(m_scenario, nullptr);
  const CKelmoraMap& map = *GetKelmoraMap(m_scenario);
  const MapPosition forest = FindCell(LGroundCategory::L_FOREST, &LTerrainCategory::L_HU);
  const MapPosition mountain = FindCell(LGroundCategory::L_MOUNTAIN);
  const MapPosition water = FindCell(LGroundCategory::L_WATER);
  const MapPosition plain = FindCell(LGroundCategory::L_PLAIN);
  ASSERT_TRUE(forest.x >= 0 && mountain.x >= 0 && water.x >= 0 && plain.x >= 0);

  struct SCase
  {
    const char* what;
    MapPosition cell;
    bool trees, mountains;
  };
  const SCase cases[] = {{"forest of human lands", forest, true, false},
                         {"mountains", mountain, false, true},
                         {"water", water, false, false},
                         {"plain", plain, false, false}};
  for (const SCase& c : cases)
  {
    ASSERT_TRUE(ShowIsoTile(c.cell, map, m_scenario)) << c.what;
    EXPECT_EQ(TakeImage(c.cell.x, c.cell.y, LIsoLayer::TREES), c.trees) << c.what;
    EXPECT_EQ(TakeImage(c.cell.x, c.cell.y, LIsoLayer::MOUNTAINS), c.mountains) << c.what;
  }
  // Showing a cell again replaces its overlay; off the map nothing happens.
  ShowIsoTile(forest, map, m_scenario);
  ShowIsoTile(forest, map, m_scenario);
  EXPECT_TRUE(TakeImage(forest.x, forest.y, LIsoLayer::TREES));
  // The second take must fail: had the two calls above stacked their trees, one image would still
  // be there.
  EXPECT_FALSE(TakeImage(forest.x, forest.y, LIsoLayer::TREES));
  EXPECT_FALSE(ShowIsoTile({96, 0}, map, m_scenario));
  EXPECT_FALSE(ShowIsoTile({0, -1}, map, m_scenario));
}

TEST_F(IsoSceneTest, BuildingTheSceneStartsFromNothing)
{
  ASSERT_NE(m_scenario, nullptr);
  // The fog has to be set before the build, which shows it for this player: x 80 is then hidden
  // and x 10 seen.
  ASSERT_TRUE(ExploreLeftHalf(*m_scenario, m_player));
  // A leftover image is planted first, so that its absence afterwards proves the clearing.
  m_engine->AddImage(SIsoCell{3, 3}, LIsoLayer::STACKS, KelmoraIso::Get()->GetTile("HUP0000"), 0, 0);
  BuildIsoScene(m_scenario, &m_player);
  EXPECT_FALSE(TakeImage(3, 3, LIsoLayer::STACKS));
  EXPECT_TRUE(TakeImage(80, 10, LIsoLayer::FOG));
  EXPECT_FALSE(TakeImage(10, 10, LIsoLayer::FOG));
  const MapPosition mountain = FindCell(LGroundCategory::L_MOUNTAIN);
  EXPECT_TRUE(TakeImage(mountain.x, mountain.y, LIsoLayer::MOUNTAINS));
  EXPECT_EQ(CPalMap::Get()->IsCellVisible({10, 10}), true);
  EXPECT_EQ(CPalMap::Get()->IsCellVisible({80, 10}), false);
  // No result is compared here; the call only has to run through.
  RedrawMapDisplays();

  SetShadowEnabled(true);
  EXPECT_TRUE(IsShadowEnabled());
  // The switch ends off, so that later tests start without shadows.
  SetShadowEnabled(false);
  EXPECT_FALSE(IsShadowEnabled());
}
}
