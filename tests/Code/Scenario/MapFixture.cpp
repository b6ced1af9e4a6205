/*
 * Builds a square test map in memory and reads or paints single cells of it. MakeMapScenario takes
 * a saved scenario, sets its size, inserts the map and the plan, and tiles the side with blocks.
 * The cell functions find the block that covers a cell through BlockOf, so they work only where
 * such a block exists.
 */
#include "MapFixture.h"

#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"

#include <stdexcept>

namespace zvtest
{
namespace
{
CKelmoraMapBlock& BlockOf(const IKelmoraObjectMap* map, MapPosition cell)
{
  CKelmoraMapBlock* block = GetKelmoraMap(map)->FindBlock(cell, map);
  // Throwing lets the callers use the block without a check; a cell outside the map ends the test
  // with an exception.
  if (block == nullptr)
  {
    throw std::logic_error("the test scenario lacks a block");
  }
  return *block;
}
}

std::unique_ptr<CKelmoraScenarioMap> MakeMapScenario(int scenarioIndex, int side, bool standIns)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeSavedScenario(scenarioIndex);
  const CKelmoraScenario* root = RootOf(*map);
  // The scenario information, the map and the plan each keep the side, so all three must be given
  // the same value.
  GetScenarioInfo(map.get())->SetMapSize(side);

  auto* terrainMap = new CKelmoraMap(root->GetMapId());
  terrainMap->SetSide(side);
  map->InsertObject(terrainMap);
  auto* plan = new CKelmoraPlan(root->GetPlanId());
  plan->SetSide(side);
  map->InsertObject(plan);

  const uint32_t plain = CellWord(LTerrainCategory::L_NE, LGroundCategory::L_PLAIN);
  // The side should be a multiple of the block's height and width, or the last blocks reach past
  // the edge.
  for (int y = 0; y < side; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < side; x += CKelmoraMapBlock::kWidth)
    {
      const CKelmoraID id = terrainMap->MakeMapBlockId({x, y});
      auto* block = new CKelmoraMapBlock(&id);
      for (int dy = 0; dy < CKelmoraMapBlock::kHeight; ++dy)
      {
        for (int dx = 0; dx < CKelmoraMapBlock::kWidth; ++dx)
        {
          // Words are set by map coordinates, not by offsets within the block.
          block->SetWord({x + dx, y + dy}, plain);
        }
      }
      map->InsertObject(block);
    }
  }
  // Without standIns the loop ends before its first slot. The three slots skipped already have
  // real objects.
  for (int slot = 0; standIns && slot < CKelmoraScenario::kContainerCount; ++slot)
  {
    if (slot != CKelmoraScenario::INFO && slot != CKelmoraScenario::MAP && slot != CKelmoraScenario::PLAN)
    {
      map->InsertObject(new CTestContainer(*root->GetContainerId(slot), slot));
    }
  }
  return map;
}

CKelmoraMap* MapOf(const CKelmoraScenarioMap& map)
{
  return GetKelmoraMap(&map);
}

CKelmoraPlan* PlanOf(const CKelmoraScenarioMap& map)
{
  return GetKelmoraPlan(&map);
}

uint32_t CellWord(const LTerrainCategory& terrain, const LGroundCategory& ground)
{
  return MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kTerrain, terrain.GetId()), MapCellWord::kGround,
                          ground.GetId());
}

uint32_t CellWordAt(const IKelmoraObjectMap* map, MapPosition cell)
{
  uint32_t word = 0;
  BlockOf(map, cell).GetWord(&word, cell);
  return word;
}

void SetCellWord(IKelmoraObjectMap* map, MapPosition cell, uint32_t word)
{
  BlockOf(map, cell).SetWord(cell, word);
}
}
