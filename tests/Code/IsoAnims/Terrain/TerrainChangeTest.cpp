/*
 * Drives the animated terrain change one tick at a time and checks when each batch of cells
 * changes, when the sound plays and when the end is notified. The fixture picks land cells and a
 * terrain that none of them has, so a cell that reads as the new terrain can only have been
 * changed by the animation. The animation comes from the factory, is started once and then moves
 * on with Tick. Scenario, engine, notify log and sound log come from AnimFixture.
 */
#include "AnimFixture.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Terrain/CKelAnimTerrain.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Sound/SoundEffect.h"

#include <gtest/gtest.h>

using namespace animtest;

namespace
{
class TerrainChangeTest : public AnimFixture
{
protected:
  // Land cells of the sample, row by row from (10, 10).
  std::vector<MapPosition> LandCells(size_t count)
  {
    std::vector<MapPosition> cells;
    const CKelmoraMap* map = GetKelmoraMap(m_scenario);
    // Both loops test the count, so the scan stops in the middle of a row. A sample with too
    // little land gives a shorter list, which is why the batch test asserts the size.
    for (int y = 10; y < 90 && cells.size() < count; ++y)
      for (int x = 10; x < 90 && cells.size() < count; ++x)
      {
        LGroundCategory ground;
        if (map->GetGround(&ground, {x, y}, m_scenario) && ground != LGroundCategory::L_WATER)
          cells.push_back({x, y});
      }
    return cells;
  }

  // A terrain that none of the cells has yet.
  const LTerrainCategory& TerrainOfNone(const std::vector<MapPosition>& cells)
  {
    // A candidate is dropped as soon as one cell has it; otherwise that cell would look changed
    // before its batch.
    for (const LTerrainCategory* terrain :
         {&LTerrainCategory::L_HE, &LTerrainCategory::L_UN, &LTerrainCategory::L_DW, &LTerrainCategory::L_HU,
          &LTerrainCategory::L_NE})
    {
      bool used = false;
      for (const MapPosition& cell : cells)
        used = used || HasTerrain(cell, *terrain);
      if (!used)
        return *terrain;
    }
    // ADD_FAILURE does not leave the function, so a value still has to be returned.
    ADD_FAILURE() << "every terrain is in use";
    return LTerrainCategory::L_HE;
  }

  bool HasTerrain(const MapPosition& cell, const LTerrainCategory& terrain)
  {
    LTerrainCategory now;
    // A failed lookup counts as not having the terrain.
    return GetKelmoraMap(m_scenario)->GetTerrain(&now, cell, m_scenario) && now == terrain;
  }
};

TEST(TerrainBatchTest, BatchSizeByTheNumberOfCells)
{
  // The sizes fit a fifth of the cells rounded down, at least 4, but no more than there are cells:
  // 99 gives 19, 10 gives 4, 3 gives 3.
  const struct
  {
    int cells, batch;
  } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {10, 4}, {20, 4}, {21, 4}, {40, 8}, {99, 19}};
  for (const auto& c : cases)
    EXPECT_EQ(CKelAnimTerrain::BatchSize(c.cells), c.batch) << c.cells;
}

TEST_F(TerrainChangeTest, EveryFifthTickChangesABatchAndTheEndComesOnTheTickAfterTheLast)
{
  const struct
  {
    size_t cells;
    std::vector<size_t> batches;
  } cases[] = {{2, {2}}, {10, {4, 4, 2}}, {40, {8, 8, 8, 8, 8}}};
  for (const auto& c : cases)
  {
    // The cases share one fixture, so the logs start afresh, and the terrain is picked anew
    // because earlier cases have already changed the first cells.
    m_notify = CNotifyLog();
    m_sounds.log.clear();
    const std::vector<MapPosition> cells = LandCells(c.cells);
    ASSERT_EQ(cells.size(), c.cells);
    const LTerrainCategory& terrain = TerrainOfNone(cells);
    // A fogged place: no centering scroll, the ticks are the change's.
    GetPlayerFog(m_scenario, m_player)->SetFogCell(true, cells.front(), nullptr);
    std::unique_ptr<CKelAnim> anim =
        CKelAnimFactory(Context()).TerrainChange(terrain, cells, cells.front(), true, &m_notify);
    anim->Start();
    EXPECT_TRUE(anim->GetScrollPath().empty());
    EXPECT_FALSE(m_engine->IsScrollingEnabled());
    size_t changed = 0;
    int tick = 0;
    for (size_t batch : c.batches)
    {
      Tick(); // ticks 0, 5, 10, ... change a batch
      changed += batch;
      // Cells change in list order: after the second batch of 10 cells, indexes 0 to 7 are changed
      // and 8 and 9 are not.
      for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(HasTerrain(cells[i], terrain), i < changed) << "tick " << tick << " cell " << i;
      EXPECT_EQ(m_sounds.Count(animtest::EffectLine(SoundEffect::kOccupyLand)),
                static_cast<int>(tick / 5 + 1));
      ++tick;
      // Runs the four quiet ticks between batches, for example 1 to 4, so the next batch falls on
      // tick 5. After the last batch it runs none, as the very next tick must bring the end.
      if (changed < cells.size())
        for (; tick % 5 != 0; ++tick)
          Tick();
    }
    EXPECT_EQ(m_notify.ends, 0) << "not on the tick of the last batch";
    Tick();
    EXPECT_EQ(m_notify.ends, 1) << c.cells << " cells: the tick after the last batch ends it";
    EXPECT_FALSE(Has(cells.front(), LIsoLayer::SMOOTH_SCROLLING));
    EXPECT_TRUE(m_engine->IsScrollingEnabled());
    Tick();
    EXPECT_EQ(m_notify.ends, 1);
  }
}

TEST_F(TerrainChangeTest, WithoutAnimationTheChangeEndsAtOnceAndPlacesNothing)
{
  const std::vector<MapPosition> cells = LandCells(5);
  m_engine->EnableAnimation(false);
  std::unique_ptr<CKelAnim> anim = CKelAnimFactory(Context()).TerrainChange(LTerrainCategory::L_HE, cells,
                                                                            cells.front(), false, &m_notify);
  // No Tick follows, so the end notice has to come from Start itself.
  anim->Start();
  EXPECT_EQ(m_notify.ends, 1);
  EXPECT_FALSE(Has(cells.front(), LIsoLayer::SMOOTH_SCROLLING));
  EXPECT_TRUE(m_engine->IsScrollingEnabled());
}
}
