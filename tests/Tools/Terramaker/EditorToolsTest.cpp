#include "EditorFixture.h"
#include "ScenarioFixture.h"
#include "StorageHelpers.h"
#include "TestPaths.h"

#include "Base/Random.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/ScenarioConsistency.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelUnitGroupRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStack.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Units/CVisitorAddUnitToGroup.h"
#include "Terramaker/Session/EditorStorage.h"
#include "Terramaker/Session/FileNames.h"
#include "Terramaker/Session/ScenarioSaving.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Terrain/TerrainBrush.h"
#include "Terramaker/Visitors/EditorVisitors.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace terramaker;
using namespace zvtest;

namespace
{
constexpr int kToolCheck = 0;
constexpr int kToolChange = 1;

// The ground and land of every cell of the map, to compare whole maps.
using CellLook = std::tuple<int, int, int>;
std::map<std::pair<int, int>, CellLook> MapLook(const CKelmoraScenarioMap& scenario)
{
  std::map<std::pair<int, int>, CellLook> look;
  const CKelmoraMap* map = GetKelmoraMap(&scenario);
  for (int y = 0; map != nullptr && y < map->GetSide(); ++y)
  {
    for (int x = 0; x < map->GetSide(); ++x)
    {
      LGroundCategory ground;
      LTerrainCategory terrain;
      int tile = -1;
      map->GetGround(&ground, {x, y}, &scenario);
      map->GetTerrain(&terrain, {x, y}, &scenario);
      map->GetTerrainTile(&tile, {x, y}, &scenario);
      look[{x, y}] = CellLook{ground.GetId(), terrain.GetId(), tile};
    }
  }
  return look;
}

LGroundCategory GroundAt(const CKelmoraScenarioMap& scenario, MapPosition cell)
{
  LGroundCategory ground;
  GetKelmoraMap(&scenario)->GetGround(&ground, cell, &scenario);
  return ground;
}

LTerrainCategory LandAt(const CKelmoraScenarioMap& scenario, MapPosition cell)
{
  LTerrainCategory terrain;
  GetKelmoraMap(&scenario)->GetTerrain(&terrain, cell, &scenario);
  return terrain;
}

CKelmoraID ElementOfType(const CKelmoraScenarioMap& scenario, MapPosition cell, int type)
{
  const CKelmoraID* id = GetKelmoraPlan(&scenario)->FindObjectAt(cell, type);
  return id != nullptr ? *id : CKelmoraID();
}

class EditorTools : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(LoadProcessGlobalData()); }
};

// Each terrain tool with each brush: the square of 1, 9 or 25 cells around
// the cell takes the ground or land, and the cells around it keep theirs.
TEST_F(EditorTools, EachTerrainToolPaintsItsBrushSquare)
{
  struct Case
  {
    const char* tool;
    std::function<bool(IKelmoraObjectMap*, MapPosition, int, MapPositionSet*)> paint;
    const LGroundCategory* ground;
    const LTerrainCategory* land;
  };
  const Case cases[] = {
      {"forest", PaintForest, &LGroundCategory::L_FOREST, &LTerrainCategory::L_NE},
      {"water",
       [](IKelmoraObjectMap* m, MapPosition c, int r, MapPositionSet* s)
       { return PaintGround(m, LGroundCategory::L_WATER, c, r, s); },
       &LGroundCategory::L_WATER, &LTerrainCategory::L_NE},
      {"mountain",
       [](IKelmoraObjectMap* m, MapPosition c, int r, MapPositionSet* s)
       { return PaintGround(m, LGroundCategory::L_MOUNTAIN, c, r, s); },
       &LGroundCategory::L_MOUNTAIN, &LTerrainCategory::L_NE},
      {"human land",
       [](IKelmoraObjectMap* m, MapPosition c, int r, MapPositionSet* s)
       { return PaintRaceLand(m, LTerrainCategory::L_HU, c, r, s); },
       &LGroundCategory::L_PLAIN, &LTerrainCategory::L_HU},
      {"undead land",
       [](IKelmoraObjectMap* m, MapPosition c, int r, MapPositionSet* s)
       { return PaintRaceLand(m, LTerrainCategory::L_UN, c, r, s); },
       &LGroundCategory::L_PLAIN, &LTerrainCategory::L_UN},
      {"clearing after forest",
       [](IKelmoraObjectMap* m, MapPosition c, int r, MapPositionSet* s)
       { return PaintForest(m, c, r, s) && ClearGround(m, c, r, s); },
       &LGroundCategory::L_PLAIN, &LTerrainCategory::L_NE},
  };
  const MapPosition centre{24, 24};
  for (const Case& test : cases)
  {
    for (int radius = 0; radius <= 2; ++radius)
    {
      SCOPED_TRACE(std::string(test.tool) + ", radius " + std::to_string(radius));
      std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEmptyEditorScenario(48);
      MapPositionSet changed;
      ASSERT_TRUE(test.paint(scenario.get(), centre, radius, &changed));
      for (int y = centre.y - 3; y <= centre.y + 3; ++y)
      {
        for (int x = centre.x - 3; x <= centre.x + 3; ++x)
        {
          const bool inside = std::abs(x - centre.x) <= radius && std::abs(y - centre.y) <= radius;
          EXPECT_EQ(GroundAt(*scenario, {x, y}), inside ? *test.ground : LGroundCategory::L_PLAIN)
              << x << "," << y;
          EXPECT_EQ(LandAt(*scenario, {x, y}), inside ? *test.land : LTerrainCategory::L_NE) << x << "," << y;
          if (inside)
          {
            EXPECT_EQ(changed.count({x, y}), 1u) << x << "," << y;
          }
        }
      }
      EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
    }
  }
}

// The rules of the brushes at their edges: the map's corner cuts the
// square, forest goes only on plain, the height tool keeps forests and
// mountains, and the clearing tool counts as a change on bare ground.
TEST_F(EditorTools, BrushesKeepTheirRulesAtEdgesAndOnOtherGround)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEmptyEditorScenario(48);
  IKelmoraObjectMap* map = scenario.get();
  MapPositionSet changed;
  ASSERT_TRUE(PaintForest(map, {0, 0}, 2, &changed));
  for (int y = 0; y <= 3; ++y)
  {
    for (int x = 0; x <= 3; ++x)
    {
      EXPECT_EQ(GroundAt(*scenario, {x, y}),
                x <= 2 && y <= 2 ? LGroundCategory::L_FOREST : LGroundCategory::L_PLAIN);
    }
  }
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_WATER, {10, 10}, 0, &changed));
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_MOUNTAIN, {14, 10}, 0, &changed));
  EXPECT_FALSE(PaintForest(map, {10, 10}, 0, &changed) &&
               GroundAt(*scenario, {10, 10}) == LGroundCategory::L_FOREST);
  EXPECT_EQ(GroundAt(*scenario, {10, 10}), LGroundCategory::L_WATER);
  PaintForest(map, {14, 10}, 0, &changed);
  EXPECT_EQ(GroundAt(*scenario, {14, 10}), LGroundCategory::L_MOUNTAIN);
  // Mountain over forest or water changes nothing there.
  EXPECT_FALSE(PaintGround(map, LGroundCategory::L_MOUNTAIN, {1, 1}, 0, &changed));
  EXPECT_FALSE(PaintGround(map, LGroundCategory::L_MOUNTAIN, {10, 10}, 0, &changed));
  // Plain over a forest of race land: the land goes, the trees stay.
  ASSERT_TRUE(PaintRaceLand(map, LTerrainCategory::L_DW, {1, 1}, 0, &changed));
  EXPECT_EQ(LandAt(*scenario, {1, 1}), LTerrainCategory::L_DW);
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_PLAIN, {1, 1}, 0, &changed));
  EXPECT_EQ(LandAt(*scenario, {1, 1}), LTerrainCategory::L_NE);
  EXPECT_EQ(GroundAt(*scenario, {1, 1}), LGroundCategory::L_FOREST);
  // Race land skips water and mountains.
  EXPECT_FALSE(PaintRaceLand(map, LTerrainCategory::L_HU, {10, 10}, 0, &changed));
  EXPECT_FALSE(PaintRaceLand(map, LTerrainCategory::L_HU, {14, 10}, 0, &changed));
  // The clearing tool turns the mountain back and reports a change on bare
  // plain too.
  EXPECT_TRUE(ClearGround(map, {14, 10}, 0, &changed));
  EXPECT_EQ(GroundAt(*scenario, {14, 10}), LGroundCategory::L_PLAIN);
  const auto before = MapLook(*scenario);
  EXPECT_TRUE(ClearGround(map, {30, 30}, 0, &changed));
  EXPECT_EQ(MapLook(*scenario), before);
}

// Painting over cells that may not change (a capital's and a village's
// cells, the map's edge and beyond it) is refused and leaves the whole map
// and its objects as they were.
TEST_F(EditorTools, PaintingWhereNothingMayChangeLeavesTheScenarioAlone)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEditorScenario();
  IKelmoraObjectMap* map = scenario.get();
  const auto before = MapLook(*scenario);
  const int objects = scenario->GetObjectCount();
  MapPositionSet changed;
  const MapPosition refused[] = {{2, 2}, {13, 3}, {-1, -1}, {48, 20}, {-3, 10}};
  for (const MapPosition cell : refused)
  {
    SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
    EXPECT_FALSE(PaintGround(map, LGroundCategory::L_WATER, cell, 0, &changed));
    EXPECT_FALSE(PaintGround(map, LGroundCategory::L_MOUNTAIN, cell, 0, &changed));
    EXPECT_FALSE(PaintRaceLand(map, LTerrainCategory::L_UN, cell, 0, &changed));
    EXPECT_FALSE(PlaceVillage(map, cell, nullptr, kToolCheck));
    EXPECT_FALSE(PlaceRoad(map, cell, kToolCheck));
  }
  // Beyond the edge a brush changes only what lies on the map: one cell
  // off the corner, brush 1 reaches only the corner itself.
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(MapLook(*scenario), before);
  EXPECT_EQ(scenario->GetObjectCount(), objects);
  EXPECT_TRUE(PaintForest(map, {48, 47}, 1, &changed));
  EXPECT_EQ(GroundAt(*scenario, {47, 47}), LGroundCategory::L_FOREST);
  EXPECT_EQ(GroundAt(*scenario, {47, 45}), LGroundCategory::L_PLAIN);
}

// Each object tool places its object where its check allows and not on
// top of it again, moves it and erases it, through the editor's visitors.
TEST_F(EditorTools, EachObjectToolPlacesMovesAndErasesItsObject)
{
  struct Case
  {
    const char* kind;
    int type;
    std::function<bool(IKelmoraObjectMap*, MapPosition, int)> place;
  };
  const CKelmoraID leader = NewStackLeaderType();
  ASSERT_TRUE(leader.IsValid());
  const Case cases[] = {
      {"bag", CKelBag::kIdType,
       [](IKelmoraObjectMap* m, MapPosition c, int mode) { return PlaceBag(m, c, "GITN0018", mode); }},
      {"village", CFortification::kIdType,
       [](IKelmoraObjectMap* m, MapPosition c, int mode) { return PlaceVillage(m, c, nullptr, mode); }},
      {"ruin", CKelRuin::kIdType,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceRuin(m, c, "GRNN0018", "GRNN0028", nullptr, mode); }},
      {"merchant", 42,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceSite(m, LSiteCategory::L_MERCHANT, c, "GSTN0018", nullptr, mode); }},
      {"mage tower", 42,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceSite(m, LSiteCategory::L_MAGE_TOWER, c, "GSTN0028", nullptr, mode); }},
      {"mercenary camp", 42,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceSite(m, LSiteCategory::L_MERCENARIES, c, "GSTN0038", nullptr, mode); }},
      {"trainer", 42,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceSite(m, LSiteCategory::L_TRAINER, c, "GSTN0048", nullptr, mode); }},
      {"stack", CKelStack::kIdType,
       [leader](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceStack(m, leader, c, mode) == StackPlacement::kPlaced; }},
      {"crystal", 50,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceCrystal(m, LResourceType::L_RED, c, mode); }},
      {"landmark", 36,
       [](IKelmoraObjectMap* m, MapPosition c, int mode)
       { return PlaceLandmark(m, FirstLandmarkType(), c, mode); }},
      {"road", CKelRoad::kIdType,
       [](IKelmoraObjectMap* m, MapPosition c, int mode) { return PlaceRoad(m, c, mode); }},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.kind);
    std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEmptyEditorScenario(48);
    IKelmoraObjectMap* map = scenario.get();
    const int objects = scenario->GetObjectCount();
    ASSERT_TRUE(test.place(map, {10, 10}, kToolCheck));
    EXPECT_EQ(scenario->GetObjectCount(), objects) << "a check changed the scenario";
    ASSERT_TRUE(test.place(map, {10, 10}, kToolChange));
    const CKelmoraID placed = ElementOfType(*scenario, {10, 10}, test.type);
    ASSERT_TRUE(placed.IsValid());
    EXPECT_FALSE(test.place(map, {10, 10}, kToolCheck)) << "placed twice on one cell";
    EXPECT_EQ(PickObjectAt(map, {10, 10}), placed);
    if (test.type != CKelRoad::kIdType)
    {
      EXPECT_TRUE(MoveObject(map, placed, {30, 30}, "GITN0018", kToolCheck));
      ASSERT_TRUE(MoveObject(map, placed, {30, 30}, "GITN0018", kToolChange));
      EXPECT_FALSE(ElementOfType(*scenario, {10, 10}, test.type).IsValid());
      EXPECT_EQ(ElementOfType(*scenario, {30, 30}, test.type), placed);
    }
    else
    {
      EXPECT_FALSE(MoveObject(map, placed, {30, 30}, nullptr, kToolCheck)) << "roads do not move";
    }
    EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
    ASSERT_TRUE(EraseObject(map, placed));
    EXPECT_EQ(FindObjectAs<IMapElement>(map, &placed), nullptr);
    EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
  }
}

// What the placement tools give their objects: a bag holds a healing
// potion and lies on water with the water bag's picture, a ruin has one
// guard at position 0 and a prize of 100 gold, a capital adds its player
// and cannot be erased, and the stack limit stops the 201st stack.
TEST_F(EditorTools, PlacedObjectsGetWhatTheirKindNeeds)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEmptyEditorScenario(48);
  IKelmoraObjectMap* map = scenario.get();
  MapPositionSet changed;
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_WATER, {40, 40}, 0, &changed));
  ASSERT_TRUE(PlaceBag(map, {40, 40}, "GITN0018", kToolChange));
  ASSERT_TRUE(PlaceBag(map, {5, 40}, "GITN0018", kToolChange));
  const CKelBag* wet =
      FindObjectAs<CKelBag>(map, &*GetKelmoraPlan(map)->FindObjectAt({40, 40}, CKelBag::kIdType));
  const CKelBag* dry =
      FindObjectAs<CKelBag>(map, &*GetKelmoraPlan(map)->FindObjectAt({5, 40}, CKelBag::kIdType));
  ASSERT_NE(wet, nullptr);
  ASSERT_NE(dry, nullptr);
  EXPECT_STREQ(wet->GetImage(), "GITN0028");
  EXPECT_STREQ(dry->GetImage(), "GITN0018");
  // Moved onto land the water bag takes the land picture; back on water the
  // water bag's.
  ASSERT_TRUE(MoveObject(map, *wet->GetId(), {20, 40}, "GITN0018", kToolChange));
  EXPECT_STREQ(wet->GetImage(), "GITN0018");
  ASSERT_TRUE(MoveObject(map, *wet->GetId(), {40, 40}, "GITN0018", kToolChange));
  EXPECT_STREQ(wet->GetImage(), "GITN0028");
  EXPECT_EQ(dry->GetInventory()->GetItemCount(), 1);

  ASSERT_TRUE(PlaceRuin(map, {20, 20}, "GRNN0018", "GRNN0028", nullptr, kToolChange));
  const CKelRuin* ruin =
      FindObjectAs<CKelRuin>(map, &*GetKelmoraPlan(map)->FindObjectAt({20, 20}, CKelRuin::kIdType));
  ASSERT_NE(ruin, nullptr);
  ASSERT_NE(ruin->GetGroup(), nullptr);
  EXPECT_NE(ruin->GetGroup()->GetUnitIdAt(0), nullptr);
  ASSERT_NE(ruin->GetCash(), nullptr);
  EXPECT_EQ(ruin->GetCash()->Get(0), 100);
  EXPECT_EQ(ruin->GetItemId(), nullptr);

  const std::size_t players = GetPlayerList(map)->Size();
  ASSERT_TRUE(PlaceCapital(map, LRaceCategory::L_DWARF, {2, 2}, kToolChange));
  EXPECT_EQ(GetPlayerList(map)->Size(), players + 1);
  EXPECT_FALSE(PlaceCapital(map, LRaceCategory::L_DWARF, {20, 2}, kToolCheck)) << "one player a race";
  const CKelmoraID capital = PickObjectAt(map, {3, 3});
  EXPECT_EQ(EraseKindOf(map, capital), EraseKind::kOther);
  EXPECT_FALSE(EraseObject(map, capital));
  EXPECT_EQ(ObjectDialogOf(map, capital), ObjectDialog::kCapital);

  const CKelmoraID leader = NewStackLeaderType();
  int placed = GetStackList(map)->GetCount();
  for (int y = 25; y < 48 && placed < kMaxStacks; y += 2)
  {
    for (int x = 0; x < 48 && placed < kMaxStacks; x += 2)
    {
      placed += PlaceStack(map, leader, {x, y}, kToolChange) == StackPlacement::kPlaced ? 1 : 0;
    }
  }
  ASSERT_EQ(placed, kMaxStacks);
  EXPECT_EQ(PlaceStack(map, leader, {47, 24}, kToolChange), StackPlacement::kLimit);
  EXPECT_EQ(GetStackList(map)->GetCount(), kMaxStacks);
  EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
}

// The tools pick what a click means: a stack over a road, the road where
// only roads are, the city for a stack standing in it; and the properties
// tool's table of dialogs.
TEST_F(EditorTools, ClicksPickObjectsAndTheirDialogs)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEditorScenario();
  IKelmoraObjectMap* map = scenario.get();
  ASSERT_TRUE(ApplyCreateStack(NewStackLeaderType(), {12, 22}, CTurnNumber(0), map, kToolChange));
  const CKelmoraID overRoad = ElementOfType(*scenario, {12, 22}, CKelStack::kIdType);
  EXPECT_EQ(PickElementAt(map, {12, 22}), overRoad);
  EXPECT_EQ(PickElementAt(map, {11, 22}), EditorRoad({11, 22}));
  EXPECT_FALSE(PickElementAt(map, {40, 40}).IsValid());
  const struct
  {
    MapPosition cell;
    ObjectDialog dialog;
    EraseKind erase;
  } table[] = {
      {{20, 22}, ObjectDialog::kBag, EraseKind::kBag},
      {{30, 26}, ObjectDialog::kStack, EraseKind::kStack},
      {{12, 2}, ObjectDialog::kVillage, EraseKind::kVillage},
      {{1, 1}, ObjectDialog::kCapital, EraseKind::kOther},
      {{26, 2}, ObjectDialog::kMerchant, EraseKind::kSite},
      {{32, 2}, ObjectDialog::kMageTower, EraseKind::kSite},
      {{38, 2}, ObjectDialog::kMercenaries, EraseKind::kSite},
      {{44, 2}, ObjectDialog::kTrainer, EraseKind::kSite},
      {{20, 2}, ObjectDialog::kRuin, EraseKind::kRuin},
      {{20, 14}, ObjectDialog::kNone, EraseKind::kCrystal},
      {{30, 14}, ObjectDialog::kNone, EraseKind::kLandmark},
      {{10, 22}, ObjectDialog::kNone, EraseKind::kRoad},
  };
  for (const auto& row : table)
  {
    SCOPED_TRACE(std::to_string(row.cell.x) + "," + std::to_string(row.cell.y));
    const CKelmoraID picked = PickObjectAt(map, row.cell);
    ASSERT_TRUE(picked.IsValid());
    EXPECT_EQ(ObjectDialogOf(map, picked), row.dialog);
    EXPECT_EQ(EraseKindOf(map, picked), row.erase);
  }
  // A stack standing in the second village is picked as the village, which
  // moves with it.
  const CKelmoraID village = EditorObject("FO", 4);
  ASSERT_TRUE(ApplyCreateStackInside(NewStackLeaderType(), village, CTurnNumber(0), map, kToolChange));
  const CFortification* city = FindObjectAs<CFortification>(map, &village);
  ASSERT_NE(city, nullptr);
  ASSERT_NE(city->GetStackId(), nullptr);
  const CKelmoraID inside = *city->GetStackId();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &inside);
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(PickObjectAt(map, *stack->GetPosition()), village);
  EXPECT_EQ(ObjectDialogOf(map, inside), ObjectDialog::kVillage);
  ASSERT_TRUE(MoveObject(map, village, {30, 36}, nullptr, kToolChange));
  EXPECT_EQ(PickObjectAt(map, *stack->GetPosition()), village);
  EXPECT_GE(stack->GetPosition()->y, 36);
  EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
}

// The sample scenario "emberfall" as the game loads it.
std::unique_ptr<CKelmoraScenarioMap> LoadEmberfall()
{
  const CKelmoraID id("S201SC0000");
  auto map = std::make_unique<CKelmoraScenarioMap>(id);
  const std::string file = (RootDir() / "Exports" / "emberfall.sg").string();
  CKelStreamEnvFile env(file.c_str(), &id);
  EXPECT_TRUE(map->Stream(&env)) << env.GetError();
  return map;
}

// A ruin whose prize is an item of the scenario takes the item with it when
// it is erased: an item left listed with nobody holding it stops the
// loader.
TEST_F(EditorTools, ErasedRuinTakesItsPrizeItem)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = LoadEmberfall();
  IKelmoraObjectMap* map = scenario.get();
  const CKelmoraID ruin("S201RU0001");
  const CKelRuin* object = FindObjectAs<CKelRuin>(map, &ruin);
  ASSERT_TRUE(object != nullptr && object->GetItemId() != nullptr);
  const CKelmoraID prize = *object->GetItemId();
  ASSERT_NE(FindObjectAs<CKelItem>(map, &prize), nullptr);
  ASSERT_TRUE(EraseObject(map, ruin));
  EXPECT_EQ(FindObjectAs<CKelRuin>(map, &ruin), nullptr);
  EXPECT_EQ(FindObjectAs<CKelItem>(map, &prize), nullptr);
  EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
}

// One thousand tool operations drawn from a seed (painting, placing every
// kind of object and a new player's capital, moving and erasing at random
// cells, on and off the map) keep the sample scenario whole: the loader's
// consistency check holds after each hundred and at the end, and some of
// every kind of operation went through.
TEST_F(EditorTools, RandomToolOperationsKeepTheScenarioConsistent)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = LoadEmberfall();
  ASSERT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
  IKelmoraObjectMap* map = scenario.get();
  std::mt19937 random(20261216);
  std::mt19937 capitalRandom(1216);
  SeedRandomCrt(7);
  const int side = GetKelmoraMap(map)->GetSide();
  const CKelmoraID leader = NewStackLeaderType();
  const CKelmoraID landmark = FirstLandmarkType();
  const auto cell = [&]
  {
    return MapPosition{static_cast<int>(random() % (side + 4)) - 2,
                       static_cast<int>(random() % (side + 4)) - 2};
  };
  const LGroundCategory* grounds[] = {&LGroundCategory::L_PLAIN, &LGroundCategory::L_MOUNTAIN,
                                      &LGroundCategory::L_WATER};
  const LTerrainCategory* lands[] = {&LTerrainCategory::L_HU, &LTerrainCategory::L_HE,
                                     &LTerrainCategory::L_DW, &LTerrainCategory::L_UN};
  // The two races without a player in the sample.
  const LRaceCategory* races[] = {&LRaceCategory::L_HERETIC, &LRaceCategory::L_DWARF};
  const LSiteCategory* sites[] = {&LSiteCategory::L_MERCHANT, &LSiteCategory::L_MAGE_TOWER,
                                  &LSiteCategory::L_MERCENARIES, &LSiteCategory::L_TRAINER};
  std::map<std::string, int> done;
  for (int step = 1; step <= 1000; ++step)
  {
    const MapPosition at = cell();
    const int radius = static_cast<int>(random() % 3);
    MapPositionSet changed;
    const auto count = [&](const char* what, bool ok) { done[what] += ok ? 1 : 0; };
    switch (random() % 12)
    {
    case 0:
      count("forest", PaintForest(map, at, radius, &changed));
      break;
    case 1:
      count("ground", PaintGround(map, *grounds[random() % 3], at, radius, &changed));
      break;
    case 2:
      count("land", PaintRaceLand(map, *lands[random() % 4], at, radius, &changed));
      break;
    case 3:
      count("clear", ClearGround(map, at, radius, &changed));
      break;
    case 4:
      count("bag", PlaceBag(map, at, "GITN0018", kToolChange));
      break;
    case 5:
    {
      // A village needs room: the tool is tried over random cells, as a
      // user moves the mouse until the cursor shows it may go.
      bool placedVillage = false;
      for (int tries = 0; tries < 40 && !placedVillage; ++tries)
      {
        const MapPosition where = cell();
        placedVillage =
            PlaceVillage(map, where, nullptr, kToolCheck) && PlaceVillage(map, where, nullptr, kToolChange);
      }
      count("village", placedVillage);
      break;
    }
    case 6:
      count("road", PlaceRoad(map, at, kToolChange));
      break;
    case 7:
    {
      // A ruin needs room too.
      bool placedRuin = false;
      for (int tries = 0; tries < 40 && !placedRuin; ++tries)
      {
        const MapPosition where = cell();
        placedRuin = PlaceRuin(map, where, "GRNN0018", "GRNN0028", nullptr, kToolCheck) &&
                     PlaceRuin(map, where, "GRNN0018", "GRNN0028", nullptr, kToolChange);
      }
      count("ruin", placedRuin);
      break;
    }
    case 8:
      count("site", PlaceSite(map, *sites[random() % 4], at, "GSTN0018", nullptr, kToolChange));
      break;
    case 9:
      count("stack", PlaceStack(map, leader, at, kToolChange) == StackPlacement::kPlaced);
      count("crystal", PlaceCrystal(map, LResourceType::L_GOLD, cell(), kToolChange));
      count("landmark", PlaceLandmark(map, landmark, cell(), kToolChange));
      break;
    case 10:
    {
      // The first object found from the cell on, moved near where it stands.
      CKelmoraID picked;
      for (int tries = 0; tries < 40 && !picked.IsValid(); ++tries)
      {
        picked = PickObjectAt(map, cell());
      }
      const IMapElement* element = FindObjectAs<IMapElement>(map, &picked);
      bool moved = false;
      for (int tries = 0; element != nullptr && tries < 20 && !moved; ++tries)
      {
        const MapPosition to{element->GetPosition()->x + static_cast<int>(random() % 7) - 3,
                             element->GetPosition()->y + static_cast<int>(random() % 7) - 3};
        moved = MoveObject(map, picked, to, "GITN0018", kToolCheck) &&
                MoveObject(map, picked, to, "GITN0018", kToolChange);
      }
      count("move", moved);
      break;
    }
    default:
    {
      const CKelmoraID picked = PickObjectAt(map, at);
      count("erase", picked.IsValid() && EraseObject(map, picked));
      break;
    }
    }
    if (step % 100 == 50)
    {
      // A new player's capital needs a square of plain land: the cells are
      // tried from a random one on, as a user looks for room, with a stream
      // of their own so that the other operations keep theirs.
      const LRaceCategory& race = *races[capitalRandom() % 2];
      const int start = static_cast<int>(capitalRandom() % static_cast<unsigned>(side * side));
      bool placedCapital = false;
      for (int i = 0; i < side * side && !placedCapital; ++i)
      {
        const MapPosition where{(start + i) % side, (start + i) / side % side};
        placedCapital =
            PlaceCapital(map, race, where, kToolCheck) && PlaceCapital(map, race, where, kToolChange);
      }
      done["capital"] += placedCapital ? 1 : 0;
    }
    if (step % 100 == 0)
    {
      ASSERT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{}) << "after step " << step;
    }
  }
  for (const char* what : {"forest", "ground", "land", "clear", "bag", "village", "road", "ruin", "site",
                           "stack", "crystal", "landmark", "capital", "move", "erase"})
  {
    EXPECT_GT(done[what], 0) << what;
  }
}

// A map painted with every terrain tool and saved as the editor exports
// it loads in the game's loader with the same ground, land and tiles in
// every cell.
TEST_F(EditorTools, PaintedMapSavedLoadsInTheGameWithTheSameMap)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEditorScenario();
  IKelmoraObjectMap* map = scenario.get();
  MapPositionSet changed;
  ASSERT_TRUE(PaintForest(map, {30, 30}, 2, &changed));
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_WATER, {40, 30}, 2, &changed));
  ASSERT_TRUE(PaintGround(map, LGroundCategory::L_MOUNTAIN, {36, 40}, 1, &changed));
  ASSERT_TRUE(PaintRaceLand(map, LTerrainCategory::L_HU, {8, 30}, 2, &changed));
  ASSERT_TRUE(PaintRaceLand(map, LTerrainCategory::L_UN, {30, 31}, 1, &changed));
  ASSERT_TRUE(ClearGround(map, {30, 29}, 0, &changed));
  TempDir dir;
  EditorStorage storage;
  storage.database = false;
  storage.exports = dir.Path().string();
  ASSERT_TRUE(SaveScenario(*scenario, true, storage).ok);
  const std::string file = ExportFilePath(storage.exports, "Editor scenario");
  auto loaded = std::make_unique<CKelmoraScenarioMap>(*scenario->GetScenarioId());
  CKelStreamEnvFile env(file.c_str(), loaded->GetScenarioId());
  ASSERT_TRUE(loaded->Stream(&env)) << env.GetError();
  EXPECT_EQ(MapLook(*loaded), MapLook(*scenario));
  EXPECT_EQ(GroundAt(*loaded, {30, 30}), LGroundCategory::L_FOREST);
  EXPECT_EQ(GroundAt(*loaded, {40, 30}), LGroundCategory::L_WATER);
  EXPECT_EQ(LandAt(*loaded, {8, 30}), LTerrainCategory::L_HU);
}
}

namespace
{
// An erase that is refused changes nothing: the objective's village keeps
// its garrison, its visiting stack and its items; once it is no longer the
// objective, it goes with all of them.
TEST_F(EditorTools, RefusedVillageEraseChangesNothing)
{
  std::unique_ptr<CKelmoraScenarioMap> scenario = MakeEditorScenario();
  IKelmoraObjectMap* map = scenario.get();
  const CKelmoraID village = EditorObject("FO", 3);
  ASSERT_TRUE(ApplyCreateStackInside(NewStackLeaderType(), village, CTurnNumber(0), map, kToolChange));
  const CFortification* city = FindObjectAs<CFortification>(map, &village);
  ASSERT_TRUE(city != nullptr && city->GetStackId() != nullptr);
  const CKelmoraID inside = *city->GetStackId();
  const CKelmoraID soldier = GuardUnitType();
  ASSERT_TRUE(soldier.IsValid());
  ASSERT_TRUE(ApplyAddUnitToGroup(soldier, village, 0, CTurnNumber(0), map, kToolChange));
  ASSERT_EQ(city->GetGroup()->GetUnitCount(map), 1);
  const std::string before = MapBytes(*scenario);
  EXPECT_FALSE(EraseObject(map, village)) << "the objective's village was erased";
  EXPECT_EQ(MapBytes(*scenario), before) << "the refused erase changed the scenario";
  EXPECT_NE(FindObjectAs<CKelStack>(map, &inside), nullptr);
  EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});

  // The other village, not the objective, goes with its stack.
  const CKelmoraID other = EditorObject("FO", 4);
  ASSERT_TRUE(ApplyCreateStackInside(NewStackLeaderType(), other, CTurnNumber(0), map, kToolChange));
  const CKelmoraID otherStack = *FindObjectAs<CFortification>(map, &other)->GetStackId();
  EXPECT_TRUE(EraseObject(map, other));
  EXPECT_EQ(FindObjectAs<CFortification>(map, &other), nullptr);
  EXPECT_EQ(FindObjectAs<CKelStack>(map, &otherStack), nullptr);
  EXPECT_EQ(ListScenarioInconsistencies(*scenario), std::vector<std::string>{});
}
}
