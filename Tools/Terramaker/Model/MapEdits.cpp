/*
 * Fills a new map with blocks of plain neutral land and repaints the ground of existing cells.
 * Both operations run in two passes, first writing the cell words and then choosing tiles, because
 * a cell's tiles depend on its neighbours and have to be chosen against the final ground.
 */
#include "Terramaker/Model/MapEdits.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>

namespace terramaker
{
namespace
{
uint32_t NewCellWord(const LTerrainCategory& terrain, const LGroundCategory& ground)
{
  // Starting from 0 leaves the bits outside ground and terrain clear, so a new cell carries no
  // tile choice yet.
  return MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kGround, ground.GetId()), MapCellWord::kTerrain,
                          terrain.GetId());
}

bool InitBlock(CKelmoraMapBlock& block, const MapPosition& origin)
{
  // The block derives its origin from its identifier; a mismatch would send the words below to
  // cells outside the block.
  if (block.GetOrigin() != origin)
  {
    return false;
  }
  const uint32_t word = NewCellWord(LTerrainCategory::L_NE, LGroundCategory::L_PLAIN);
  for (int y = 0; y < CKelmoraMapBlock::kHeight; ++y)
  {
    for (int x = 0; x < CKelmoraMapBlock::kWidth; ++x)
    {
      block.SetWord({origin.x + x, origin.y + y}, word);
    }
  }
  return true;
}
}

bool InitNewMap(CKelmoraMap& map, IKelmoraObjectMap* objects, int size)
{
  if (map.GetSide() != 0 || !map.SetSide(size))
  {
    return false;
  }
  for (int y = 0; y < size; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < size; x += CKelmoraMapBlock::kWidth)
    {
      const CKelmoraID id = map.MakeMapBlockId({x, y});
      auto block = std::make_unique<CKelmoraMapBlock>(&id);
      // The origin is checked and the words are written before the block is handed over, so no
      // unfilled block enters the object map.
      if (!InitBlock(*block, {x, y}) || InsertNewObject(objects, std::move(block)) == nullptr)
      {
        return false;
      }
    }
  }
  for (int y = 0; y < size; ++y)
  {
    for (int x = 0; x < size; ++x)
    {
      map.UpdateCellTiles({x, y}, true, objects);
    }
  }
  return true;
}

bool ChangeGround(CKelmoraMap& map, const IKelmoraObjectMap* objects, const LGroundCategory& ground,
                  const MapPositionSet& cells, std::vector<MapPosition>* changed)
{
  if (!ground.IsBound())
  {
    return false;
  }
  const bool neutral = ground == LGroundCategory::L_MOUNTAIN || ground == LGroundCategory::L_WATER;
  MapPositionSet painted;
  MapPositionSet touched;
  for (const MapPosition& cell : cells)
  {
    CKelmoraMapBlock* block = map.IsInside(cell) ? map.FindBlock(cell, objects) : nullptr;
    uint32_t word = 0;
    // Cells off the map or without a block are skipped and do not make the call fail.
    if (block == nullptr || !block->GetWord(&word, cell))
    {
      continue;
    }
    if (neutral)
    {
      word = MapCellWord::Set(word, MapCellWord::kTerrain, LTerrainCategory::L_NE.GetId());
    }
    const uint32_t terrain = MapCellWord::Get(word, MapCellWord::kTerrain);
    // The word is rebuilt from 0 with only the terrain carried over, which drops the old tile
    // choice along with the old ground.
    block->SetWord(cell,
                   MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kTerrain, static_cast<int>(terrain)),
                                    MapCellWord::kGround, ground.GetId()));
    painted.insert(cell);
    // A set, so a neighbour shared by several painted cells is updated and reported once.
    touched.insert(cell);
    for (const MapPosition& offset : kNeighbourOffsets)
    {
      if (map.IsInside(Offset(cell, offset)))
      {
        touched.insert(Offset(cell, offset));
      }
    }
  }
  for (const MapPosition& cell : touched)
  {
    // The flag is true for painted cells only; cells that merely border them are updated with
    // false.
    map.UpdateCellTiles(cell, painted.count(cell) != 0, objects);
  }
  if (changed != nullptr)
  {
    changed->insert(changed->end(), touched.begin(), touched.end());
  }
  return true;
}
}
