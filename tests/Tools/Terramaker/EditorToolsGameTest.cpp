/*
 * Builds a 48-cell-wide scenario in memory through a single object-map pointer, exports it to a
 * temporary folder and hands that file to a game harness. The edits run in order on the same map,
 * and each is asserted, so the first one refused ends the test before anything is saved. The
 * scenario's name links the two halves, because the export's file name is derived from it and the
 * game is started from that path.
 */
#include "ComputerPlayerGame.h"
#include "EditorFixture.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Visitors/Info/CVisitorInfoCampaign.h"
#include "Terramaker/Session/EditorStorage.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Terrain/TerrainBrush.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

using namespace terramaker;
using namespace zvtest;

namespace
{
// Mode argument of the edit calls: 1 carries the edit out, while 0 would only ask whether it is
// allowed.
constexpr int kGameToolChange = 1;

using EditorToolsGame = ComputerPlayerGame;

// A scenario whose every kind of object was placed by the object tools on
// ground painted by the terrain tools is saved as the editor exports it,
// loads in the game's server and is played by computer players for two
// whole turns.
TEST_F(EditorToolsGame, ScenarioMadeWithEveryToolIsPlayedTwoTurns)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEmptyEditorScenario(48);
  IKelmoraObjectMap* map = scenario.get();
  // The name "Every Tool" must match the one given to ExportFilePath below, or the game would be
  // started from a path where nothing was saved.
  ASSERT_TRUE(ApplyInfoText("Made with every tool", "Every Tool", "tests", map, kGameToolChange));
  ASSERT_TRUE(ApplyInfoCampaign(kComputerGameCampaign, map, kGameToolChange));
  MapPositionSet changed;
  // Radius 2 covers 5 by 5 cells, here x 18 to 22 and y 28 to 32, which stays clear of the water
  // at x 29 to 31.
  ASSERT_TRUE(PaintForest(map, {20, 30}, 2, &changed));
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_WATER, {30, 30}, 1, &changed));
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_MOUNTAIN, {24, 40}, 1, &changed));
  ASSERT_TRUE(PaintRaceLand(map, LTerrainCategory::L_HE, {10, 40}, 2, &changed));
  ASSERT_TRUE(PlaceCapital(map, LRaceCategory::L_HUMAN, {2, 2}, kGameToolChange));
  ASSERT_TRUE(PlaceCapital(map, LRaceCategory::L_UNDEAD, {40, 40}, kGameToolChange));
  ASSERT_TRUE(PlaceVillage(map, {14, 4}, nullptr, kGameToolChange));
  ASSERT_TRUE(PlaceRuin(map, {22, 4}, "GRNN0018", "GRNN0028", nullptr, kGameToolChange));
  ASSERT_TRUE(PlaceSite(map, LSiteCategory::L_MERCHANT, {28, 4}, "GSTN0018", nullptr, kGameToolChange));
  ASSERT_TRUE(PlaceSite(map, LSiteCategory::L_MAGE_TOWER, {34, 4}, "GSTN0028", nullptr, kGameToolChange));
  ASSERT_TRUE(PlaceSite(map, LSiteCategory::L_MERCENARIES, {40, 4}, "GSTN0038", nullptr, kGameToolChange));
  ASSERT_TRUE(PlaceSite(map, LSiteCategory::L_TRAINER, {28, 14}, "GSTN0048", nullptr, kGameToolChange));
  // Seven road cells, x 8 to 14; the last, at {14, 12}, is the one erased further down.
  for (int x = 8; x <= 14; ++x)
  {
    ASSERT_TRUE(PlaceRoad(map, {x, 12}, kGameToolChange));
  }
  ASSERT_TRUE(PlaceBag(map, {12, 20}, "GITN0018", kGameToolChange));
  ASSERT_EQ(PlaceStack(map, NewStackLeaderType(), {16, 20}, kGameToolChange), StackPlacement::kPlaced);
  ASSERT_TRUE(PlaceCrystal(map, LResourceType::L_GOLD, {20, 16}, kGameToolChange));
  ASSERT_TRUE(PlaceLandmark(map, FirstLandmarkType(), {34, 20}, kGameToolChange));
  ASSERT_TRUE(MoveObject(map, PickObjectAt(map, {12, 20}), {12, 22}, "GITN0018", kGameToolChange));
  ASSERT_TRUE(EraseObject(map, PickObjectAt(map, {14, 12})));
  // Checked before saving, so that damage done by an edit shows up here and not as a failed load
  // in the game.
  ASSERT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});

  EditorStorage storage;
  // With the database off, the scenario is kept as an export file, which the game can open by
  // path.
  storage.database = false;
  storage.exports = m_dir.Path().string();
  ASSERT_TRUE(SaveScenario(*scenario, true, storage).ok);
  CGameHarness game;
  StartAndLeave(game, ExportFilePath(storage.exports, "Every Tool"), true);
  // Reaching turn 3 means turns 1 and 2 have been played through.
  RunUntilTurn(game, 3);
  EXPECT_GE(OnServer<int>(game, [&] { return Logic(game)->GetCurrentTurn(); }), 3);
  EXPECT_TRUE(FailedActions().empty()) << ServerTail();
}
}
