/*
 * Finds, reads and repaints the cells of the scenario map, whose words live in block objects
 * looked up through the object map. Setting or streaming the side also builds the list of block
 * identifiers, so the side comes before work on cells. A read turns the position into an
 * identifier, finds that block and lets it decode the word. Painting collects the cells and their
 * neighbours, checks that their blocks exist, writes the land and then recomputes the tiles. The
 * two passes stay apart because a cell's tiles depend on the land around it.
 */
#include "Scenario/Map/CKelmoraMap.h"

#include "Base/Random.h"
#include "Data/Enums/CTileVariation.h"
#include "Data/Loading/CGlobalData.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/MapSides.h"
#include "Scenario/Map/NeighbourTiles.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <map>

namespace
{
// One of the tile's variations at random, through the display side's
// generator so that the game's own sequence never shifts.
int PickTileVariation(int tile, const LTerrainCategory& terrain, const LGroundCategory& ground)
{
  // Without global data, a variation table or a variation for this tile the answer is 0, so the
  // generator is not asked for a range of 0.
  const CGlobalData* data = CGlobalData::Get();
  const CTileVariation* variations = data != nullptr ? data->GetTileVariations() : nullptr;
  const int32_t count = variations != nullptr ? variations->GetCount(tile, terrain, ground) : 0;
  return count > 0 ? static_cast<int>(RandomCrt(static_cast<unsigned>(count))) : 0;
}

// Forest and plain count as the same ground for the tile choice.
bool IsSameGround(int a, int b)
{
  // Raw identifiers are compared, so two equal numbers match even when they name no category.
  if (a == b)
  {
    return true;
  }
  const int plain = LGroundCategory::L_PLAIN.GetId();
  const int forest = LGroundCategory::L_FOREST.GetId();
  return (a == plain && b == forest) || (a == forest && b == plain);
}

// The terrain tile and its variant; a new variant when forced or the tile changed.
uint32_t WithTerrainLayer(uint32_t word, uint32_t old, int tile, bool forced, const LTerrainCategory& terrain,
                          const LGroundCategory& pickGround)
{
  word = MapCellWord::Set(word, MapCellWord::kTerrainTile, tile);
  // The comparison needs the old word, since the new tile number is already in word. An unchanged
  // tile keeps its variant, so recomputing a neighbour does not alter its look for nothing.
  if (forced || tile != MapCellWord::Get(old, MapCellWord::kTerrainTile))
  {
    word = MapCellWord::Set(word, MapCellWord::kTerrainVariant, PickTileVariation(tile, terrain, pickGround));
  }
  return word;
}

// The same rule for the overlay layer: the tile number is written in each case, the variant is
// drawn again when forced or when the number changed. Here the variation is picked by the cell's
// own ground, while the terrain layer under a forest picks by plain.
uint32_t WithOverlayLayer(uint32_t word, uint32_t old, int tile, bool forced, const LTerrainCategory& terrain,
                          const LGroundCategory& ground)
{
  word = MapCellWord::Set(word, MapCellWord::kOverlayTile, tile);
  if (forced || tile != MapCellWord::Get(old, MapCellWord::kOverlayTile))
  {
    word = MapCellWord::Set(word, MapCellWord::kOverlayVariant, PickTileVariation(tile, terrain, ground));
  }
  return word;
}
}

CKelmoraMap::CKelmoraMap(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelmoraMap::~CKelmoraMap() = default;

bool CKelmoraMap::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitMap(mode, this);
}

bool CKelmoraMap::SetSide(int side)
{
  // Checked first because ResetSide throws the old identifiers away; a refused side leaves both
  // the side and the list as they were.
  if (!IsAllowedMapSide(side))
  {
    return false;
  }
  ResetSide(side);
  return true;
}

// Names the blocks without creating them. The order, left to right and then down, is what
// MakeMapBlockId indexes by: side 48 gives 12 rows of 6, so 72 identifiers. The list must be
// rebuilt whenever the side changes.
void CKelmoraMap::ResetSide(int side)
{
  m_side = side;
  m_blockIds.clear();
  for (int y = 0; y < side; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < side; x += CKelmoraMapBlock::kWidth)
    {
      m_blockIds.push_back(CKelmoraMapBlock::MakeId(m_id, {x, y}));
    }
  }
}

bool CKelmoraMap::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // Streaming works on a copy, so a failed or refused read leaves the map's own side in place.
  int side = m_side;
  // A bad side is caught before the count goes out, so it does not reach the stream; the later
  // check is for the value read.
  if (env->IsWriting() && !IsAllowedMapSide(side))
  {
    RecordStreamError(env, "KelmoraMap: Invalid map side '%d'", side);
    return false;
  }
  if (!StreamElementCount(env, StreamCountTypes::MAP, m_id, &side))
  {
    return false;
  }
  if (!IsAllowedMapSide(side))
  {
    RecordStreamError(env, "KelmoraMap: Invalid map side '%d'", side);
    return false;
  }
  // The identifiers depend on the map's identifier and the side alone, so an unchanged side keeps
  // its list.
  if (side != m_side)
  {
    ResetSide(side);
  }
  return true;
}

CKelmoraID CKelmoraMap::MakeMapBlockId(const MapPosition& position) const
{
  if (IsInside(position))
  {
    // Side 48, cell (13, 6): row 6 / 4 = 1, column 13 / 8 = 1, 6 blocks per row, so index 1 * 6 +
    // 1 = 7, the block with origin (8, 4).
    const int row = position.y / CKelmoraMapBlock::kHeight;
    return m_blockIds[static_cast<std::size_t>(row * (m_side / CKelmoraMapBlock::kWidth) +
                                               position.x / CKelmoraMapBlock::kWidth)];
  }
  // The list has no entry for a position outside the map, so its identifier is built on the spot.
  return CKelmoraMapBlock::MakeId(m_id, position);
}

// An identifier is made for positions outside the map too, so callers that care about bounds test
// IsInside before they ask.
CKelmoraMapBlock* CKelmoraMap::FindBlock(const MapPosition& position,
                                         const IKelmoraObjectMap* objectMap) const
{
  const CKelmoraID id = MakeMapBlockId(position);
  return FindObjectAs<CKelmoraMapBlock>(objectMap, &id);
}

bool CKelmoraMap::HasAllBlocks(const IKelmoraObjectMap* objectMap, MapPosition* missing) const
{
  // Stepping by the block size probes each block once, at its origin: side 72 takes 18 * 9 = 162
  // look-ups.
  for (int y = 0; y < m_side; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < m_side; x += CKelmoraMapBlock::kWidth)
    {
      if (FindBlock({x, y}, objectMap) == nullptr)
      {
        if (missing != nullptr)
        {
          *missing = {x, y};
        }
        return false;
      }
    }
  }
  return true;
}

bool CKelmoraMap::GetCellWord(uint32_t* word, const MapPosition& position,
                              const IKelmoraObjectMap* objectMap) const
{
  // Starting from no block makes GetWordNear look up the cell's own.
  const CKelmoraMapBlock* block = nullptr;
  return GetWordNear(word, position, objectMap, &block);
}

// *block carries the last block found from call to call. A position outside the map leaves it
// alone; a failed look-up sets it to null, so the next call searches again.
bool CKelmoraMap::GetWordNear(uint32_t* word, const MapPosition& position, const IKelmoraObjectMap* objectMap,
                              const CKelmoraMapBlock** block) const
{
  if (!IsInside(position))
  {
    return false;
  }
  if (*block == nullptr || !(*block)->Contains(position))
  {
    *block = FindBlock(position, objectMap);
  }
  return *block != nullptr && (*block)->GetWord(word, position);
}

// Each cell getter: false outside the map or without the block, else the block's answer.
#define ZV_CELL_GETTER(Name, Type)                                                                           \
  bool CKelmoraMap::Name(Type* out, const MapPosition& position, const IKelmoraObjectMap* objectMap) const   \
  {                                                                                                          \
    const CKelmoraMapBlock* block = IsInside(position) ? FindBlock(position, objectMap) : nullptr;           \
    return block != nullptr && block->Name(out, position);                                                   \
  }
ZV_CELL_GETTER(GetTerrain, LTerrainCategory)
ZV_CELL_GETTER(GetGround, LGroundCategory)
ZV_CELL_GETTER(GetTerrainTile, int)
ZV_CELL_GETTER(GetTerrainTileVariant, int)
ZV_CELL_GETTER(GetOverlayTile, int)
ZV_CELL_GETTER(GetOverlayTileVariant, int)
#undef ZV_CELL_GETTER

bool CKelmoraMap::CollectBlocks(std::set<CKelmoraID>* blocks, const MapPositionSet& positions) const
{
  if (blocks == nullptr)
  {
    return false;
  }
  // Positions that share a block add one identifier, as the target is a set.
  for (const MapPosition& position : positions)
  {
    if (!IsInside(position))
    {
      return false;
    }
    blocks->insert(MakeMapBlockId(position));
  }
  return true;
}

bool CKelmoraMap::CountTerrainCells(TerrainCounts* counts, int* total,
                                    const IKelmoraObjectMap* objectMap) const
{
  if (counts == nullptr || total == nullptr)
  {
    return false;
  }
  counts->clear();
  *total = 0;
  // Seeding the five lands with 0 keeps a land without plain cells in the result.
  for (const LTerrainCategory* terrain :
       {&LTerrainCategory::L_HU, &LTerrainCategory::L_HE, &LTerrainCategory::L_DW, &LTerrainCategory::L_UN,
        &LTerrainCategory::L_NE})
  {
    (*counts)[*terrain] = 0;
  }
  for (int y = 0; y < m_side; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < m_side; x += CKelmoraMapBlock::kWidth)
    {
      const CKelmoraMapBlock* block = FindBlock({x, y}, objectMap);
      // The counts then hold what the blocks before this one added, so they are of use only after
      // true.
      if (block == nullptr)
      {
        return false;
      }
      block->CountTerrainCells(counts, total);
    }
  }
  return true;
}

void CKelmoraMap::GetNeighbourFlags(uint8_t flags[kNeighbourCount], const MapPosition& position,
                                    const IKelmoraObjectMap* objectMap) const
{
  // Most neighbours share the cell's block: look-ups start from the last block found.
  const CKelmoraMapBlock* block = nullptr;
  uint32_t own = 0;
  // If the cell itself cannot be read, its neighbours inside the map get 0, while those outside
  // still get 1.
  const bool known = GetWordNear(&own, position, objectMap, &block);
  for (int i = 0; i < kNeighbourCount; ++i)
  {
    const MapPosition neighbour = Offset(position, kNeighbourOffsets[i]);
    uint32_t word = 0;
    if (!IsInside(neighbour))
    {
      // The cell's ground counts as going on past the map's edge, so no border is seen there.
      flags[i] = 1;
    }
    else if (!known || !GetWordNear(&word, neighbour, objectMap, &block) ||
             MapCellWord::Get(word, MapCellWord::kTerrain) != MapCellWord::Get(own, MapCellWord::kTerrain))
    {
      flags[i] = 0;
    }
    else
    {
      // The land is equal by now, so the ground decides: plain beside forest gives 1, plain beside
      // water 0.
      flags[i] = IsSameGround(MapCellWord::Get(word, MapCellWord::kGround),
                              MapCellWord::Get(own, MapCellWord::kGround))
                     ? 1
                     : 0;
    }
  }
}

void CKelmoraMap::UpdateCellTiles(const MapPosition& position, bool forced,
                                  const IKelmoraObjectMap* objectMap)
{
  CKelmoraMapBlock* block = IsInside(position) ? FindBlock(position, objectMap) : nullptr;
  uint32_t old = 0;
  if (block == nullptr || !block->GetWord(&old, position))
  {
    return;
  }
  const LTerrainCategory terrain = TerrainFromId(MapCellWord::Get(old, MapCellWord::kTerrain));
  const LGroundCategory ground = GroundFromId(MapCellWord::Get(old, MapCellWord::kGround));
  // Computed from the map as it stands, so the land of the neighbours must be final before this
  // call.
  const int tile = ComputeTerrainTile(position, *this, objectMap);
  // Starting from the old word keeps the land and ground bits and those variants that are not
  // drawn again.
  uint32_t word = old;
  // These two grounds have no overlay, so its bits are cleared and nothing is left over from an
  // earlier ground.
  if (ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_WATER)
  {
    word = WithTerrainLayer(word, old, tile, forced, terrain, ground) & ~MapCellWord::kOverlayBits;
  }
  else
  {
    if (ground == LGroundCategory::L_FOREST)
    {
      // The trees stand on plain: the terrain layer is the plain's.
      word = WithTerrainLayer(word, old, tile, forced, terrain, LGroundCategory::L_PLAIN);
    }
    else
    {
      // Other grounds, such as mountains, take variant 0 for the layer beneath and vary in the
      // overlay alone.
      word = MapCellWord::Set(MapCellWord::Set(word, MapCellWord::kTerrainTile, tile),
                              MapCellWord::kTerrainVariant, 0);
    }
    word =
        WithOverlayLayer(word, old, ComputeOverlayTile(position, *this, objectMap), forced, terrain, ground);
  }
  block->SetWord(position, word);
}

CKelmoraMap::WorkCells CKelmoraMap::TerrainChangeCells(const MapPositionSet& cells) const
{
  // The painted cells (forced) and then their neighbours, in row order; a
  // cell keeps the flag it was entered with.
  WorkCells work;
  for (const MapPosition& cell : cells)
  {
    if (IsInside(cell))
    {
      work.emplace(cell, true);
    }
  }
  // Gathered apart, because cells added to work during the loop would be visited in turn and bring
  // in their own neighbours.
  WorkCells neighbours;
  for (const auto& entry : work)
  {
    for (const MapPosition& offset : kNeighbourOffsets)
    {
      const MapPosition neighbour = Offset(entry.first, offset);
      if (IsInside(neighbour))
      {
        neighbours.emplace(neighbour, false);
      }
    }
  }
  // Merging skips cells already present, so a painted cell next to another stays painted. Painting
  // (5, 5) and (6, 5) well inside the map gives 12 cells: 2 forced and 10 neighbours.
  work.merge(neighbours);
  return work;
}

// An empty list passes, so a change whose cells all lie outside the map succeeds and touches
// nothing.
bool CKelmoraMap::HasBlocksOf(const WorkCells& work, const IKelmoraObjectMap* objectMap) const
{
  return std::all_of(work.begin(), work.end(),
                     [this, objectMap](const auto& entry)
                     { return FindBlock(entry.first, objectMap) != nullptr; });
}

bool CKelmoraMap::CanChangeTerrain(const MapPositionSet& cells, const IKelmoraObjectMap* objectMap) const
{
  // Uses the same cell list and test as ChangeTerrain, so the two agree on the blocks needed.
  return HasBlocksOf(TerrainChangeCells(cells), objectMap);
}

bool CKelmoraMap::ChangeTerrain(const LTerrainCategory& terrain, const MapPositionSet& cells,
                                MapPositionSet* touched, const IKelmoraObjectMap* objectMap)
{
  if (!terrain.IsBound() || touched == nullptr)
  {
    return false;
  }
  const WorkCells work = TerrainChangeCells(cells);
  // Tested before the first write, so a missing block cannot leave the change half done; the
  // painting loop also relies on it when it uses FindBlock's result unchecked.
  if (!HasBlocksOf(work, objectMap))
  {
    return false;
  }
  // The land of all painted cells is written before a tile is computed; in a single pass, early
  // cells would get tiles that fit the old land of later ones.
  for (const auto& entry : work)
  {
    if (entry.second)
    {
      FindBlock(entry.first, objectMap)->SetTerrain(terrain, entry.first);
    }
  }
  for (const auto& entry : work)
  {
    // SetTerrain has cleared the tile numbers of painted cells, so a new tile 0 would look
    // unchanged; the forced flag makes sure a variant is drawn. Cells are added to *touched, which
    // is not emptied first.
    UpdateCellTiles(entry.first, entry.second, objectMap);
    touched->insert(entry.first);
  }
  return true;
}

CKelmoraMap* GetKelmoraMap(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelmoraMap>(objectMap, CKelmoraScenario::MAP);
}

bool CheckLoadedMapBlocks(const IKelmoraObjectMap* objectMap, IKelmoraStreamEnv* env)
{
  const CKelmoraMap* map = GetKelmoraMap(objectMap);
  MapPosition missing;
  // The position is filled in when HasAllBlocks answers false, so the message below has a real
  // origin.
  if (map == nullptr || map->HasAllBlocks(objectMap, &missing))
  {
    return true;
  }
  RecordStreamError(env, "KelmoraMap: Missing block '%d:%d'", missing.x, missing.y);
  return false;
}
