/*
 * Checks that a scenario map survives storage and that bad stored data is refused with an exact
 * error text. A small scenario with painted land, special grounds and plan elements is written to
 * a temporary file, read into a second scenario with the same identifier, and compared by cell
 * words and objects. Bad sides and damaged blocks are fed in without a file, through an in-memory
 * stream environment. The same Stream call serves both directions, and the environment passed in
 * decides which one runs.
 */
#include "MapFixture.h"
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::CellWord;
using zvtest::CTestMapElement;
using zvtest::ScenarioId;

std::string ErrorOf(const IKelmoraStreamEnv& env)
{
  return env.GetError() != nullptr ? env.GetError() : "";
}

// Every cell word of the map, row by row.
std::vector<uint32_t> Cells(const CKelmoraScenarioMap& map)
{
  const int side = zvtest::MapOf(map)->GetSide();
  // The word at index i belongs to cell (i % side, i / side), which turns the index of a mismatch
  // back into a position.
  std::vector<uint32_t> cells;
  for (int y = 0; y < side; ++y)
  {
    for (int x = 0; x < side; ++x)
    {
      cells.push_back(zvtest::CellWordAt(&map, {x, y}));
    }
  }
  return cells;
}

std::vector<CKelmoraID> ObjectsAt(const CKelmoraScenarioMap& map, MapPosition cell)
{
  std::vector<CKelmoraID> ids;
  zvtest::PlanOf(map)->GetObjectsAt(&ids, cell);
  return ids;
}

class MapStream : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  // A scenario of the side with painted land, a forest, a lake, mountains and
  // a few elements in the plan.
  static std::unique_ptr<CKelmoraScenarioMap> MakeScenario(int side)
  {
    auto map = zvtest::MakeMapScenario(4, side, false);
    CKelmoraMap* terrain = zvtest::MapOf(*map);
    MapPositionSet touched;
    EXPECT_TRUE(
        terrain->ChangeTerrain(LTerrainCategory::L_HU, {{1, 1}, {2, 1}, {2, 2}}, &touched, map.get()));
    EXPECT_TRUE(terrain->ChangeTerrain(LTerrainCategory::L_UN, {{side - 1, side - 1}}, &touched, map.get()));
    // These words are written directly, past ChangeTerrain, and hold only land and ground. Their
    // tiles are computed in the loop below, after all three are in place, because a tile depends
    // on the neighbouring cells.
    zvtest::SetCellWord(map.get(), {10, 3}, CellWord(LTerrainCategory::L_NE, LGroundCategory::L_WATER));
    zvtest::SetCellWord(map.get(), {11, 3}, CellWord(LTerrainCategory::L_NE, LGroundCategory::L_MOUNTAIN));
    zvtest::SetCellWord(map.get(), {12, 3}, CellWord(LTerrainCategory::L_DW, LGroundCategory::L_FOREST));
    for (MapPosition cell : {MapPosition{10, 3}, MapPosition{11, 3}, MapPosition{12, 3}})
    {
      terrain->UpdateCellTiles(cell, true, map.get());
    }
    CKelmoraPlan* plan = zvtest::PlanOf(*map);
    // The plan keeps identifiers and cells, not the elements.
    const CTestMapElement elements[] = {{ScenarioId(4, "FO", 1), {4, 4}, {4, 4}},
                                        {ScenarioId(4, "RO", 2), {5, 5}},
                                        {ScenarioId(4, "KC", 3), {5, 5}},
                                        {ScenarioId(4, "BG", 4), {side - 1, 0}}};
    // FO covers 4 x 4 cells, from (4, 4) to (7, 7), and so shares (5, 5) with RO and KC.
    for (const CTestMapElement& element : elements)
    {
      EXPECT_TRUE(plan->AddElement(&element));
    }
    return map;
  }

  zvtest::TempDir m_dir;
};

TEST_F(MapStream, MapsOfEveryAllowedSideSaveAndLoadThroughAFile)
{
  for (int side : {48, 72, 96})
  {
    auto saved = MakeScenario(side);
    const std::string path = (m_dir.Path() / ("map" + std::to_string(side) + ".sge")).string();
    {
      // The typed null selects a constructor other than the two-argument one used for reading
      // below. The inner scope ends the writer's life before the same file is opened again.
      CKelStreamEnvFile env(path.c_str(), saved->GetScenarioId(), static_cast<const void*>(nullptr));
      ASSERT_TRUE(saved->Stream(&env)) << ErrorOf(env);
    }
    CKelmoraScenarioMap loaded(*saved->GetScenarioId());
    CKelStreamEnvFile env(path.c_str(), saved->GetScenarioId());
    ASSERT_TRUE(loaded.Stream(&env)) << ErrorOf(env);

    ASSERT_NE(zvtest::MapOf(loaded), nullptr);
    EXPECT_EQ(zvtest::MapOf(loaded)->GetSide(), side);
    // Whole words are compared, so tile numbers and variants must return unchanged too, not just
    // land and ground.
    EXPECT_EQ(Cells(loaded), Cells(*saved)) << side;
    const CKelmoraPlan* plan = zvtest::PlanOf(loaded);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetSide(), side);
    // Sixteen cells of FO and one of BG make 17 fixed entries; RO and KC are the 2 mobile ones.
    EXPECT_EQ(plan->GetFixedCount(), 17);
    EXPECT_EQ(plan->GetMobileCount(), 2);
    for (MapPosition cell :
         {MapPosition{5, 5}, MapPosition{4, 7}, MapPosition{side - 1, 0}, MapPosition{0, 0}})
    {
      EXPECT_EQ(ObjectsAt(loaded, cell), ObjectsAt(*saved, cell));
      EXPECT_EQ(plan->IsOccupied(cell), zvtest::PlanOf(*saved)->IsOccupied(cell));
    }
    // The last element added comes first here, and the load has to keep that order.
    EXPECT_EQ(
        ObjectsAt(loaded, {5, 5}),
        (std::vector<CKelmoraID>{ScenarioId(4, "KC", 3), ScenarioId(4, "RO", 2), ScenarioId(4, "FO", 1)}));
  }
}

TEST_F(MapStream, ALoadedScenarioMustHaveEveryBlockOfItsMap)
{
  auto saved = MakeScenario(48);
  // Blocks are 8 cells wide and 4 high, so (40, 44) is the origin of a block in the bottom row.
  // Saving still succeeds without it; the gap is reported when loading.
  ASSERT_TRUE(saved->EraseObject(zvtest::MapOf(*saved)->MakeMapBlockId({40, 44})));
  const std::string path = (m_dir.Path() / "holes.sge").string();
  {
    CKelStreamEnvFile env(path.c_str(), saved->GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(saved->Stream(&env)) << ErrorOf(env);
  }
  CKelmoraScenarioMap loaded(*saved->GetScenarioId());
  CKelStreamEnvFile env(path.c_str(), saved->GetScenarioId());
  EXPECT_FALSE(loaded.Stream(&env));
  EXPECT_EQ(ErrorOf(env), "KelmoraMap: Missing block '40:44'\n");
}

TEST_F(MapStream, SidesOtherThanTheAllowedOnesFailInBothDirections)
{
  // 64 is a multiple of both block dimensions and is still refused, so a divisibility check would
  // not do.
  for (int side : {64, 0, 1 << 30})
  {
    // The side as a damaged file would hold it.
    CKelmoraID mapId = ScenarioId(4, "MP", 0);
    zvtest::CMemoryStreamEnv in({{std::string("S004MP0000"), std::to_string(side)}});
    CKelmoraMap map(&mapId);
    EXPECT_FALSE(map.Stream(nullptr, &in));
    EXPECT_EQ(in.Error(), "StreamTest: KelmoraMap: Invalid map side '" + std::to_string(side) + "'\n");

    CKelmoraID planId = ScenarioId(4, "PN", 0);
    CKelmoraPlan plan(&planId);
    zvtest::CMemoryStreamEnv planIn({{std::string("S004PN0000"), std::to_string(side)}});
    EXPECT_FALSE(plan.Stream(nullptr, &planIn));
    EXPECT_EQ(planIn.Error(), "StreamTest: MapElementPlan: Invalid size '" + std::to_string(side) + "'\n");
  }
  // A map that was never given a side is not written.
  CKelmoraID mapId = ScenarioId(4, "MP", 0);
  CKelmoraMap map(&mapId);
  zvtest::CMemoryStreamEnv out;
  EXPECT_FALSE(map.Stream(nullptr, &out));
  EXPECT_EQ(out.Error(), "StreamTest: KelmoraMap: Invalid map side '0'\n");
  // The side is checked before the identifier goes out, so a refused write leaves no partial
  // record.
  EXPECT_TRUE(out.Fields().empty());
}

TEST_F(MapStream, DamagedBlocksNameTheirFirstBadCell)
{
  const CKelmoraID id = CKelmoraMapBlock::MakeId(ScenarioId(4, "MP", 0), {16, 8});
  CKelmoraMapBlock block(&id);
  // The index goes into the bits above the two three-bit category fields, giving each cell a
  // distinct word: i = 9 is cell (17, 9) with 9 << 6 added.
  for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
  {
    block.SetWord({16 + i % 8, 8 + i / 8},
                  CellWord(LTerrainCategory::L_HE, LGroundCategory::L_FOREST) | (i << 6));
  }
  zvtest::CMemoryStreamEnv out;
  ASSERT_TRUE(block.Stream(nullptr, &out)) << out.Error();
  ASSERT_EQ(out.Fields().size(), 2u);
  ASSERT_EQ(out.Fields()[1].name, "BLOCKDATA");

  const uint32_t noCategory = 7;
  struct Case
  {
    std::vector<std::pair<int, uint32_t>> words;
    std::size_t length;
    std::string error;
  };
  // A full block is 32 words of 4 bytes, hence 128; 124 lacks the last word. The bad combinations
  // sit at the first and last index, so the check has to cover the whole block. With word 4 bad in
  // its terrain and word 2 in its ground, the ground error is expected because word 2 is reached
  // first, whatever the order of the list.
  const Case cases[] = {
      {{}, 128, ""},
      {{{0, CellWord(LTerrainCategory::L_HU, LGroundCategory::L_WATER)}},
       128,
       "KelmoraMap: Invalid ground & terrain combination block '16:8'"},
      {{{31, CellWord(LTerrainCategory::L_DW, LGroundCategory::L_MOUNTAIN)}},
       128,
       "KelmoraMap: Invalid ground & terrain combination block '16:8'"},
      {{{4, noCategory | CellWord(LTerrainCategory(), LGroundCategory::L_PLAIN)},
        {2, CellWord(LTerrainCategory::L_NE, LGroundCategory()) | (noCategory << 3)}},
       128,
       "KelmoraMap: Invalid ground block '16:8'"},
      {{{9, 0}}, 128, "KelmoraMap: Invalid terrain block '16:8'"},
      {{}, 124, "KelmoraMap: Invalid data length 124 block '16:8'"},
  };
  for (const Case& c : cases)
  {
    std::vector<zvtest::CMemoryStreamEnv::Field> fields = out.Fields();
    std::string& data = fields[1].value;
    for (const auto& [index, word] : c.words)
    {
      for (int b = 0; b < 4; ++b)
      {
        // Words are stored with the low byte first: byte b of word 31 lands at 124 + b.
        data[4 * index + b] = static_cast<char>((word >> (8 * b)) & 0xFF);
      }
    }
    data.resize(c.length);
    zvtest::CMemoryStreamEnv in(fields);
    CKelmoraMapBlock read(&id);
    EXPECT_EQ(read.Stream(nullptr, &in), c.error.empty());
    EXPECT_EQ(in.Error(), c.error.empty() ? "" : "StreamTest: " + c.error + "\n");
    uint32_t word = 0;
    // Cell (17, 8) is word 1, which no case overwrites. Its value shows whether a refused block
    // took over the good cells around the bad one.
    ASSERT_TRUE(read.GetWord(&word, {17, 8}));
    // A refused block keeps the words it had.
    EXPECT_EQ(word, c.error.empty() ? CellWord(LTerrainCategory::L_HE, LGroundCategory::L_FOREST) | (1 << 6)
                                    : MapCellWord::kUnread);
  }
}
}
