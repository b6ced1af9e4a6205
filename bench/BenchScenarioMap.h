#pragma once
// The scenario that the map benchmarks start from: the root with its
// containers, a square map whose ground the benchmark picks cell by cell
// (neutral terrain everywhere), and the plan.

#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"

#include <cstdint>

// A map cell word of neutral terrain on the ground.
inline uint32_t BenchCell(const LGroundCategory& ground)
{
  return MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kTerrain, LTerrainCategory::L_NE.GetId()),
                          MapCellWord::kGround, ground.GetId());
}

struct SBenchMap
{
  CKelmoraMap* map = nullptr;
  CKelmoraPlan* plan = nullptr;
};

// Fills objects, whose scenario id is set, with the root, the map of side
// cells and the plan; groundAt(x, y) gives each cell's ground, row by row
// of map blocks.
template <class GroundAt>
SBenchMap BuildBenchScenario(CKelmoraScenarioMap& objects, int side, GroundAt groundAt)
{
  const CKelmoraID rootId = *objects.GetScenarioId();
  auto* root = new CKelmoraScenario(&rootId);
  for (int i = 0; i < CKelmoraScenario::kContainerCount; ++i)
    root->SetContainerId(i, CKelmoraScenario::MakeContainerId(rootId, i));
  objects.InsertObject(root);
  SBenchMap made;
  made.map = new CKelmoraMap(root->GetMapId());
  made.map->SetSide(side);
  objects.InsertObject(made.map);
  made.plan = new CKelmoraPlan(root->GetPlanId());
  made.plan->SetSide(side);
  objects.InsertObject(made.plan);
  for (int y = 0; y < side; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < side; x += CKelmoraMapBlock::kWidth)
    {
      const CKelmoraID id = made.map->MakeMapBlockId({x, y});
      auto* block = new CKelmoraMapBlock(&id);
      for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
      {
        const MapPosition cell{x + i % CKelmoraMapBlock::kWidth, y + i / CKelmoraMapBlock::kWidth};
        block->SetWord(cell, BenchCell(groundAt(cell.x, cell.y)));
      }
      objects.InsertObject(block);
    }
  }
  return made;
}
