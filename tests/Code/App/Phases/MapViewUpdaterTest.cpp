#include "SampleScenario.h"

#include "App/Phases/IMapViewDisplay.h"
#include "App/Phases/MapViewUpdater.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// What the updater asked to show again.
struct SShown
{
  std::vector<MapPosition> tiles;
  std::vector<MapPosition> fogTiles;
  std::vector<CKelmoraID> objects;
  std::vector<CKelmoraID> hidden;
  int redraws = 0;
};

class CRecordingDisplay : public IMapViewDisplay
{
public:
  explicit CRecordingDisplay(SShown& shown) : m_shown(shown) {}
  void ShowTile(const MapPosition& cell) override { m_shown.tiles.push_back(cell); }
  void ShowFogTile(const MapPosition& cell, const CKelmoraMapFog&) override
  {
    m_shown.fogTiles.push_back(cell);
  }
  void ShowStack(const CKelStack& stack) override { m_shown.objects.push_back(*stack.GetId()); }
  void ShowFortification(const CFortification& fortification) override
  {
    m_shown.objects.push_back(*fortification.GetId());
  }
  void ShowElement(const IMapElement&) override {}
  void HideObject(const IKelScenarioObject& object) override { m_shown.hidden.push_back(*object.GetId()); }
  void Redraw() override { ++m_shown.redraws; }

private:
  SShown& m_shown;
};

class MapViewUpdaterTest : public testing::Test
{
protected:
  void SetUp() override
  {
    m_map = zvtest::LoadSampleSkirmish();
    ASSERT_NE(m_map, nullptr);
    m_player = zvtest::PlayerOfRace(*m_map, true);
    m_updater =
        std::make_unique<MapViewUpdater>(m_map.get(), m_player, std::make_unique<CRecordingDisplay>(m_shown));
  }

  CKelmoraMapFog* FogOf(const CKelmoraID& player) { return GetPlayerFog(m_map.get(), player); }
  int Side() { return FogOf(m_player)->GetSide(); }

  // Flips the cell's fog bit in the object, as a refresh would.
  void FlipFog(CKelmoraMapFog* fog, const MapPosition& cell)
  {
    bool covered = false;
    ASSERT_TRUE(fog->GetFog(&covered, cell));
    ASSERT_TRUE(fog->SetFogCell(!covered, cell, nullptr));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_player;
  SShown m_shown;
  std::unique_ptr<MapViewUpdater> m_updater;
};

// A fog tile's picture follows its neighbours: a changed cell shows again
// with every neighbour on the map.
TEST_F(MapViewUpdaterTest, ChangedFogShowsTheCellAndItsNeighboursOnTheMap)
{
  const int last = Side() - 1;
  struct Case
  {
    const char* what;
    MapPosition cell;
    std::size_t tiles;
  };
  const Case cases[] = {
      {"inside the map", {10, 12}, 9},          {"in a corner", {0, 0}, 4},
      {"in the far corner", {last, last}, 4},   {"along an edge", {0, 12}, 6},
      {"along the bottom edge", {10, last}, 6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_shown = SShown();
    CKelmoraMapFog* fog = FogOf(m_player);
    FlipFog(fog, c.cell);
    m_updater->OnObjectChanged(fog, true);
    EXPECT_EQ(m_shown.fogTiles.size(), c.tiles);
    const std::set<MapPosition, MapRowOrder> distinct(m_shown.fogTiles.begin(), m_shown.fogTiles.end());
    EXPECT_EQ(distinct.size(), c.tiles);
    for (const MapPosition& cell : m_shown.fogTiles)
    {
      EXPECT_LE(std::abs(cell.x - c.cell.x), 1);
      EXPECT_LE(std::abs(cell.y - c.cell.y), 1);
    }
    EXPECT_EQ(m_shown.redraws, 1);
    // Handed in again unchanged, nothing shows.
    m_shown = SShown();
    m_updater->OnObjectChanged(fog, true);
    EXPECT_TRUE(m_shown.fogTiles.empty());
  }
}

TEST_F(MapViewUpdaterTest, AnotherPlayersFogIsIgnored)
{
  CKelmoraMapFog* fog = FogOf(zvtest::PlayerOfRace(*m_map, false));
  ASSERT_NE(fog, nullptr);
  FlipFog(fog, MapPosition{5, 5});
  m_updater->OnObjectChanged(fog, true);
  EXPECT_TRUE(m_shown.fogTiles.empty());
}

TEST_F(MapViewUpdaterTest, OnlyCellsWhoseLandOrGroundChangedShowAgain)
{
  const CKelmoraMap* map = FindScenarioContainer<CKelmoraMap>(m_map.get(), CKelmoraScenario::MAP);
  ASSERT_NE(map, nullptr);
  const MapPosition cell{9, 5};
  const CKelmoraID blockId = CKelmoraMapBlock::MakeId(*map->GetId(), cell);
  CKelmoraMapBlock* block = FindObjectAs<CKelmoraMapBlock>(m_map.get(), &blockId);
  ASSERT_NE(block, nullptr);
  uint32_t word = 0;
  ASSERT_TRUE(block->GetWord(&word, cell));
  const int variant = MapCellWord::Get(word, MapCellWord::kTerrainVariant);
  ASSERT_TRUE(block->SetWord(cell, MapCellWord::Set(word, MapCellWord::kTerrainVariant, variant + 1)));
  m_updater->OnObjectChanged(block, true);
  EXPECT_TRUE(m_shown.tiles.empty());
  const int terrain = MapCellWord::Get(word, MapCellWord::kTerrain);
  const MapPosition other{cell.x + 1, cell.y};
  uint32_t otherWord = 0;
  ASSERT_TRUE(block->GetWord(&otherWord, other));
  ASSERT_TRUE(
      block->SetWord(other, MapCellWord::Set(otherWord, MapCellWord::kTerrain, terrain == 1 ? 2 : 1)));
  m_updater->OnObjectChanged(block, true);
  EXPECT_EQ(m_shown.tiles, (std::vector<MapPosition>{other}));
}

TEST_F(MapViewUpdaterTest, UnchangedStacksShowAgainOnlyWhenAskedAndFortificationsNever)
{
  const CKelStackList* stacks = GetStackList(m_map.get());
  ASSERT_NE(stacks->Begin(), stacks->End());
  const CKelmoraID stackId = *stacks->Begin();
  CKelStack* stack = FindObjectAs<CKelStack>(m_map.get(), &stackId);
  const CFortificationList* forts = GetFortificationList(m_map.get());
  ASSERT_NE(forts->Begin(), forts->End());
  const CKelmoraID fortId = *forts->Begin();
  const CFortification* fortification = FindObjectAs<CFortification>(m_map.get(), &fortId);
  struct Case
  {
    const char* what;
    const IKelScenarioObject* object;
    bool onlyIfChanged;
    std::size_t shown;
  };
  const Case cases[] = {
      {"a stack seen the first time", stack, true, 1},
      {"the same stack unchanged", stack, true, 0},
      {"the same stack, shown anyway", stack, false, 1},
      {"a fortification seen the first time", fortification, true, 1},
      {"the same fortification unchanged", fortification, true, 0},
      {"the same fortification, even when asked", fortification, false, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    m_shown = SShown();
    m_updater->OnObjectChanged(c.object, c.onlyIfChanged);
    EXPECT_EQ(m_shown.objects.size(), c.shown);
  }
  m_shown = SShown();
  ASSERT_TRUE(stack->SetFacing((stack->GetFacing() + 1) % 8));
  m_updater->OnObjectChanged(stack, true);
  EXPECT_EQ(m_shown.objects.size(), 1u);
  m_shown = SShown();
  m_updater->Forget(stackId);
  m_updater->OnObjectChanged(stack, true);
  EXPECT_EQ(m_shown.objects.size(), 1u) << "a forgotten stack counts as new";
}

// An erased stack or city leaves the map at once (its picture would stay
// drawn over a cell where nothing stands), and shows as new if it comes back.
TEST_F(MapViewUpdaterTest, AnErasedObjectLeavesTheMapAndCountsAsNewAfterwards)
{
  const CKelmoraID stackId = *GetStackList(m_map.get())->Begin();
  const CKelmoraID fortId = *GetFortificationList(m_map.get())->Begin();
  for (const CKelmoraID& id : {stackId, fortId})
  {
    const IKelScenarioObject* object = m_map->FindObject(&id);
    ASSERT_NE(object, nullptr);
    m_updater->OnObjectChanged(object, true);
    m_shown = SShown();
    m_updater->Erase(*object);
    EXPECT_EQ(m_shown.hidden, std::vector<CKelmoraID>{id});
    EXPECT_EQ(m_shown.redraws, 1);
    m_updater->OnObjectChanged(object, true);
    EXPECT_EQ(m_shown.objects, std::vector<CKelmoraID>{id}) << "shown again when it comes back";
  }
}
}
