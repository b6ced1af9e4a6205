#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Map/MapTerrain.h"

#include <cstdint>

class IKelmoraStream;

// The cells of an 8 x 4 area of the map, one word each (MapCellWord), row by
// row. The block's identifier (type MB) carries its origin, whose x is a
// multiple of 8 and y a multiple of 4. A new block has every cell unread
// until it is streamed in.
class CKelmoraMapBlock : public IKelScenarioObject
{
public:
  static constexpr const char* kStreamName = "SMapBlck.dbf";
  static constexpr const char* kClassName = ".?AVCKelmoraMapBlock@@";
  // The identifier type of map blocks ("MB").
  static constexpr int kIdType = 18;
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 4;
  static constexpr int kCellCount = kWidth * kHeight;
  static constexpr int kDataSize = kCellCount * 4;

  explicit CKelmoraMapBlock(const CKelmoraID* id);
  CKelmoraMapBlock(const CKelmoraMapBlock&) = delete;
  CKelmoraMapBlock& operator=(const CKelmoraMapBlock&) = delete;
  ~CKelmoraMapBlock() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // BLOCKID and BLOCKDATA (the 32 words, little-endian) in "SMapBlck.dbf".
  // Reading refuses a word whose terrain or ground names no category, and
  // water or mountains that are not neutral land; the words stay as they
  // were then.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // The identifier of the block that holds the cell, in the scenario of the
  // map's identifier.
  static CKelmoraID MakeId(const CKelmoraID& mapId, const MapPosition& cell);

  const MapPosition& GetOrigin() const { return m_origin; }
  bool Contains(const MapPosition& cell) const;

  // The getters answer false, the output untouched, for a cell outside the
  // block or one whose category bits name no category.
  bool GetWord(uint32_t* word, const MapPosition& cell) const;
  bool GetTerrain(LTerrainCategory* terrain, const MapPosition& cell) const;
  bool GetGround(LGroundCategory* ground, const MapPosition& cell) const;
  bool GetTerrainTile(int* tile, const MapPosition& cell) const;
  bool GetTerrainTileVariant(int* variant, const MapPosition& cell) const;
  // False also for a plain or water cell.
  bool GetOverlayTile(int* tile, const MapPosition& cell) const;
  bool GetOverlayTileVariant(int* variant, const MapPosition& cell) const;

  // Replaces a cell's word; false for a cell outside the block.
  bool SetWord(const MapPosition& cell, uint32_t word);
  // The cell becomes the terrain's land with its tiles cleared; water and
  // mountains turn into plain for any land but the neutral one.
  bool SetTerrain(const LTerrainCategory& terrain, const MapPosition& cell);
  // Adds the block's plain cells to the counts of their terrain and to total.
  void CountTerrainCells(TerrainCounts* counts, int* total) const;

private:
  bool StreamCells(IKelmoraStream* stream);
  // False at the first word, in cell order, that breaks the rules of a
  // cell, with the reason recorded in the stream.
  bool CheckWords(IKelmoraStream* stream, const uint32_t* words) const;
  bool GetField(int* value, const MapPosition& cell, MapCellWord::Field field) const;
  int IndexOf(const MapPosition& cell) const;

  CKelmoraID m_id;
  uint32_t m_cells[kCellCount];
  MapPosition m_origin;
};
