/*
 * Keeps the packed words of 32 neighbouring cells, reads and changes their fields, and moves them
 * to and from a stream record. The origin comes from the block's identifier, and the cell methods
 * take map positions, test them against that origin and turn them into an index. A record read is
 * decoded and checked as a whole before it replaces the cells. Painting and reading keep the same
 * rule: water and mountains lie on neutral land.
 */
#include "Scenario/Map/CKelmoraMapBlock.h"

#include "Base/Streams/LittleEndian.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamRecord.h"

#include <algorithm>

namespace
{
bool IsNeutral(const LTerrainCategory& terrain)
{
  return terrain == LTerrainCategory::L_NE;
}

bool IsWaterOrMountain(const LGroundCategory& ground)
{
  return ground == LGroundCategory::L_WATER || ground == LGroundCategory::L_MOUNTAIN;
}
}

CKelmoraMapBlock::CKelmoraMapBlock(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
  // Cells hold the unread mark until a record is read or a word is set.
  std::fill(std::begin(m_cells), std::end(m_cells), MapCellWord::kUnread);
  m_id.GetMapPosition(m_origin.x, m_origin.y);
}

CKelmoraMapBlock::~CKelmoraMapBlock() = default;

CKelmoraID CKelmoraMapBlock::MakeId(const CKelmoraID& mapId, const MapPosition& cell)
{
  // Width and height are powers of two, so masking the low bits rounds down to the origin: (13, 6)
  // becomes (13 & ~7, 6 & ~3) = (8, 4).
  return CKelmoraID::FromMapPosition(mapId.GetCategoryIndex(), kIdType, cell.x & ~(kWidth - 1),
                                     cell.y & ~(kHeight - 1));
}

bool CKelmoraMapBlock::Contains(const MapPosition& cell) const
{
  // The far edges are excluded: origin (8, 4) holds x 8 to 15 and y 4 to 7.
  return cell.x >= m_origin.x && cell.x < m_origin.x + kWidth && cell.y >= m_origin.y &&
         cell.y < m_origin.y + kHeight;
}

// Needs a cell that Contains accepts, since the result indexes m_cells directly. With origin (8,
// 4), cell (13, 6) is 2 * 8 + 5 = 21.
int CKelmoraMapBlock::IndexOf(const MapPosition& cell) const
{
  return (cell.y - m_origin.y) * kWidth + (cell.x - m_origin.x);
}

bool CKelmoraMapBlock::GetWord(uint32_t* word, const MapPosition& cell) const
{
  if (word == nullptr || !Contains(cell))
  {
    return false;
  }
  *word = m_cells[IndexOf(cell)];
  return true;
}

bool CKelmoraMapBlock::SetWord(const MapPosition& cell, uint32_t word)
{
  if (!Contains(cell))
  {
    return false;
  }
  m_cells[IndexOf(cell)] = word;
  return true;
}

bool CKelmoraMapBlock::GetTerrain(LTerrainCategory* terrain, const MapPosition& cell) const
{
  int id = 0;
  if (terrain == nullptr || !GetField(&id, cell, MapCellWord::kTerrain))
  {
    return false;
  }
  const LTerrainCategory value = TerrainFromId(id);
  // The category goes through a local first, so bits that name none leave the caller's value
  // alone.
  if (!value.IsBound())
  {
    return false;
  }
  *terrain = value;
  return true;
}

bool CKelmoraMapBlock::GetGround(LGroundCategory* ground, const MapPosition& cell) const
{
  int id = 0;
  if (ground == nullptr || !GetField(&id, cell, MapCellWord::kGround))
  {
    return false;
  }
  const LGroundCategory value = GroundFromId(id);
  if (!value.IsBound())
  {
    return false;
  }
  *ground = value;
  return true;
}

bool CKelmoraMapBlock::GetTerrainTile(int* tile, const MapPosition& cell) const
{
  return GetField(tile, cell, MapCellWord::kTerrainTile);
}

bool CKelmoraMapBlock::GetTerrainTileVariant(int* variant, const MapPosition& cell) const
{
  return GetField(variant, cell, MapCellWord::kTerrainVariant);
}

bool CKelmoraMapBlock::GetOverlayTile(int* tile, const MapPosition& cell) const
{
  LGroundCategory ground;
  // The map clears the overlay bits of plain and water cells, and an answer of 0 would pass for a
  // real tile number.
  if (!GetGround(&ground, cell) || ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_WATER)
  {
    return false;
  }
  return GetField(tile, cell, MapCellWord::kOverlayTile);
}

bool CKelmoraMapBlock::GetOverlayTileVariant(int* variant, const MapPosition& cell) const
{
  LGroundCategory ground;
  if (!GetGround(&ground, cell) || ground == LGroundCategory::L_PLAIN || ground == LGroundCategory::L_WATER)
  {
    return false;
  }
  return GetField(variant, cell, MapCellWord::kOverlayVariant);
}

bool CKelmoraMapBlock::GetField(int* value, const MapPosition& cell, MapCellWord::Field field) const
{
  if (value == nullptr || !Contains(cell))
  {
    return false;
  }
  *value = MapCellWord::Get(m_cells[IndexOf(cell)], field);
  return true;
}

bool CKelmoraMapBlock::SetTerrain(const LTerrainCategory& terrain, const MapPosition& cell)
{
  if (!Contains(cell))
  {
    return false;
  }
  uint32_t& word = m_cells[IndexOf(cell)];
  int ground = MapCellWord::Get(word, MapCellWord::kGround);
  // Keeps the rule that CheckWords enforces on reading: water painted with a land other than
  // neutral becomes plain, water painted neutral stays water. Forest and plain keep their ground.
  if (!IsNeutral(terrain) && IsWaterOrMountain(GroundFromId(ground)))
  {
    ground = LGroundCategory::L_PLAIN.GetId();
  }
  // Built from 0, which drops the old tiles and variants; the map recomputes them after painting.
  word = MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kGround, ground), MapCellWord::kTerrain,
                          terrain.GetId());
  return true;
}

// Adds to what the caller passes in without resetting it, so the map can sum over its blocks.
void CKelmoraMapBlock::CountTerrainCells(TerrainCounts* counts, int* total) const
{
  if (counts == nullptr || total == nullptr)
  {
    return;
  }
  for (uint32_t word : m_cells)
  {
    if (GroundFromId(MapCellWord::Get(word, MapCellWord::kGround)) == LGroundCategory::L_PLAIN)
    {
      LTerrainCategory terrain = TerrainFromId(MapCellWord::Get(word, MapCellWord::kTerrain));
      // A plain cell whose land names no category counts as neutral, so the total grows by as much
      // as the counts do.
      ++(*counts)[terrain.IsBound() ? terrain : LTerrainCategory::L_NE];
      ++*total;
    }
  }
}

bool CKelmoraMapBlock::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamCells(stream); });
}

bool CKelmoraMapBlock::StreamCells(IKelmoraStream* stream)
{
  // The identifier read does not change the block's own.
  CKelmoraID id = m_id;
  if (!stream->StreamId("BLOCKID", &id))
  {
    return false;
  }
  unsigned char bytes[kDataSize] = {};
  if (stream->IsWriting())
  {
    for (int i = 0; i < kCellCount; ++i)
    {
      // Four bytes per cell in index order, low byte first, whatever the machine's own byte order:
      // cell 21 fills bytes 84 to 87.
      PutLE32(bytes + 4 * i, m_cells[i]);
    }
  }
  int length = kDataSize;
  if (!stream->StreamBinary("BLOCKDATA", bytes, &length, kDataSize))
  {
    return false;
  }
  // The stream call may change the length; a record of other than 128 bytes does not describe 32
  // cells and is refused.
  if (length != kDataSize)
  {
    RecordStreamError(stream, "KelmoraMap: Invalid data length %d block '%d:%d'", length, m_origin.x,
                      m_origin.y);
    return false;
  }
  if (stream->IsWriting())
  {
    return true;
  }
  // Read into a local array so that a refused record leaves m_cells as it was.
  uint32_t words[kCellCount];
  for (int i = 0; i < kCellCount; ++i)
  {
    words[i] = GetLE32(bytes + 4 * i);
  }
  if (!CheckWords(stream, words))
  {
    return false;
  }
  std::copy(std::begin(words), std::end(words), std::begin(m_cells));
  return true;
}

// Both categories must be known before their combination is judged, so a word with several errors
// reports the terrain first, then the ground.
bool CKelmoraMapBlock::CheckWords(IKelmoraStream* stream, const uint32_t* words) const
{
  for (int i = 0; i < kCellCount; ++i)
  {
    const LTerrainCategory terrain = TerrainFromId(MapCellWord::Get(words[i], MapCellWord::kTerrain));
    const LGroundCategory ground = GroundFromId(MapCellWord::Get(words[i], MapCellWord::kGround));
    const char* reason = nullptr;
    if (!terrain.IsBound())
    {
      reason = "terrain";
    }
    else if (!ground.IsBound())
    {
      reason = "ground";
    }
    else if (IsWaterOrMountain(ground) && !IsNeutral(terrain))
    {
      reason = "ground & terrain combination";
    }
    if (reason != nullptr)
    {
      // The message gives the block's origin, not the position of the cell at fault.
      RecordStreamError(stream, "KelmoraMap: Invalid %s block '%d:%d'", reason, m_origin.x, m_origin.y);
      return false;
    }
  }
  return true;
}
