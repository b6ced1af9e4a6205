/*
 * Turns map cells into a given terrain and reports what changed. The spread functions choose a
 * centre, get the cells from CTerrainSpread through ComputeTerrainSpread and pass them to
 * PaintCells, while TransformRodCell hands PaintCells a single cell without a spread. PaintCells
 * changes the map first and fills the caller's lists only when that succeeded, with AddBlocks
 * translating cells into block identifiers. CollectFortificationCells reports a footprint in the
 * same form but paints nothing.
 */
#include "Server/Rules/TerrainSpread.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Server/Rules/CTerrainSpread.h"
#include "Server/Rules/Directions.h"

#include <set>

namespace
{
// Adds the identifiers of the map blocks that hold the cells.
void AddBlocks(const IKelmoraObjectMap* map, const MapPositionSet& cells, ChangedIds* blocks)
{
  const CKelmoraMap* terrainMap = GetKelmoraMap(map);
  // Neighbouring cells often share a block; the set holds each block once.
  std::set<CKelmoraID> found;
  // Null blocks means the caller does not want them reported.
  if (blocks == nullptr || terrainMap == nullptr)
  {
    return;
  }
  terrainMap->CollectBlocks(&found, cells);
  for (const CKelmoraID& block : found)
  {
    blocks->Insert(block);
  }
}

// Paints the cells and reports them and the blocks the change redrew.
void PaintCells(IKelmoraObjectMap* map, const LTerrainCategory& terrain,
                const std::vector<MapPosition>& cells, std::vector<MapPosition>* changedCells,
                ChangedIds* changedBlocks)
{
  // Filled by the visitor with the cells it redrew, which can be more than those asked for. The
  // blocks are taken from this list, whereas changedCells gets only the requested cells.
  std::vector<MapPosition> touched;
  // On a refusal both outputs stay as they were, so they never name a change that did not happen.
  if (!ApplyMapTerrain(terrain, cells, &touched, map, CScenarioVisitor::kChange))
  {
    return;
  }
  if (changedCells != nullptr)
  {
    // Appending lets a caller gather several spreads in one list; a cell painted twice is then
    // listed twice.
    changedCells->insert(changedCells->end(), cells.begin(), cells.end());
  }
  AddBlocks(map, MapPositionSet(touched.begin(), touched.end()), changedBlocks);
}
}

bool ComputeTerrainSpread(std::vector<MapPosition>* cells, const IKelmoraObjectMap* map,
                          const MapPosition& centre, int count, const LTerrainCategory& terrain)
{
  CTerrainSpread spread(map, centre, terrain);
  spread.Compute(cells, count);
  return true;
}

void SpreadTerrainFrom(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const MapPosition& centre,
                       int count, std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks)
{
  std::vector<MapPosition> cells;
  ComputeTerrainSpread(&cells, map, centre, count, terrain);
  // The empty list is the only sign that nothing was found, as the result of the call above is
  // always true.
  if (!cells.empty())
  {
    PaintCells(map, terrain, cells, changedCells, changedBlocks);
  }
}

void SpreadTerrainAroundFortification(IKelmoraObjectMap* map, const LTerrainCategory& terrain,
                                      const CKelmoraID& fortificationId, int count,
                                      std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  if (fortification == nullptr)
  {
    return;
  }
  const MapPosition& position = *fortification->GetPosition();
  const MapSize& size = *fortification->GetSize();
  // Integer division picks the middle: a 5 by 5 footprint at {10, 20} gives {12, 22}. An even size
  // has no middle cell, and the lower right of the central four is taken, so 4 by 4 gives {12, 22}
  // as well.
  SpreadTerrainFrom(map, terrain, {position.x + size.width / 2, position.y + size.height / 2}, count,
                    changedCells, changedBlocks);
}

void SpreadTerrainAroundRod(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const CKelmoraID& rodId,
                            int count, std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks)
{
  const CKelRod* rod = FindObjectAs<CKelRod>(map, &rodId);
  if (rod != nullptr && rod->GetPosition() != nullptr)
  {
    SpreadTerrainFrom(map, terrain, *rod->GetPosition(), count, changedCells, changedBlocks);
  }
}

void TransformRodCell(IKelmoraObjectMap* map, const LTerrainCategory& terrain, const CKelmoraID& rodId,
                      std::vector<MapPosition>* changedCells, ChangedIds* changedBlocks)
{
  const CKelRod* rod = FindObjectAs<CKelRod>(map, &rodId);
  if (rod != nullptr && rod->GetPosition() != nullptr)
  {
    PaintCells(map, terrain, {*rod->GetPosition()}, changedCells, changedBlocks);
  }
}

void CollectFortificationCells(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                               std::vector<MapPosition>* cells, ChangedIds* blocks)
{
  const CFortification* fortification = FindObjectAs<CFortification>(map, &fortificationId);
  // Cells are required but blocks are optional: with null blocks the cells are still appended.
  if (cells == nullptr || fortification == nullptr)
  {
    return;
  }
  const MapRect rect = MakeRect(*fortification->GetPosition(), *fortification->GetSize());
  MapPositionSet footprint;
  // Right and bottom are exclusive, so a rect from 10 to 14 covers 10, 11, 12 and 13.
  for (int y = rect.top; y < rect.bottom; ++y)
  {
    for (int x = rect.left; x < rect.right; ++x)
    {
      cells->push_back({x, y});
      // Kept apart from cells, which may already hold entries of earlier calls whose blocks must
      // not be added here.
      footprint.insert({x, y});
    }
  }
  AddBlocks(map, footprint, blocks);
}
