#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Map/MapTerrain.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CKelmoraMapBlock;

// The strategic map of a scenario: a square of side 48, 72 or 96 cells. It
// holds no cells itself: they live in the map blocks (8 x 4 cells each) of
// the object map, which every cell operation finds through the object map
// passed last. A cell whose block is missing reads as unreadable: the
// getters answer false.
class CKelmoraMap : public IKelScenarioObserver
{
public:
  static constexpr const char* kClassName = ".?AVCKelmoraMap@@";
  // The identifier type of the map ("MP").
  static constexpr int kIdType = 17;

  explicit CKelmoraMap(const CKelmoraID* id);
  CKelmoraMap(const CKelmoraMap&) = delete;
  CKelmoraMap& operator=(const CKelmoraMap&) = delete;
  ~CKelmoraMap() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The side alone, through the counter "MAP"; a side other than 48, 72 or
  // 96 fails in both directions.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  // Cells per row and column; 0 until streamed or set.
  int GetSide() const { return m_side; }
  // Set-up of a new map: false, nothing changed, for a side not allowed.
  bool SetSide(int side);

  bool IsInside(int x, int y) const { return IsInsideSquare(m_side, {x, y}); }
  bool IsInside(const MapPosition& position) const { return IsInsideSquare(m_side, position); }
  // Both corners (left, top) and (right - 1, bottom - 1) inside.
  bool IsRectInside(int left, int top, int right, int bottom) const
  {
    return IsRectInsideSquare(m_side, {left, top, right, bottom});
  }
  bool IsRectInside(const MapRect& rect) const { return IsRectInsideSquare(m_side, rect); }

  // The cell getters answer false, their output untouched, outside the map
  // and for a cell whose block is missing or whose bits name no category.
  bool GetTerrain(LTerrainCategory* terrain, const MapPosition& position,
                  const IKelmoraObjectMap* objectMap) const;
  bool GetGround(LGroundCategory* ground, const MapPosition& position,
                 const IKelmoraObjectMap* objectMap) const;
  bool GetTerrainTile(int* tile, const MapPosition& position, const IKelmoraObjectMap* objectMap) const;
  bool GetTerrainTileVariant(int* variant, const MapPosition& position,
                             const IKelmoraObjectMap* objectMap) const;
  // False also for plain and water cells.
  bool GetOverlayTile(int* tile, const MapPosition& position, const IKelmoraObjectMap* objectMap) const;
  bool GetOverlayTileVariant(int* variant, const MapPosition& position,
                             const IKelmoraObjectMap* objectMap) const;

  // The identifier of the block that holds the cell.
  CKelmoraID MakeMapBlockId(const MapPosition& position) const;
  // The block that holds the cell, or null when it is missing (no bounds check).
  CKelmoraMapBlock* FindBlock(const MapPosition& position, const IKelmoraObjectMap* objectMap) const;
  // True when every block of the map is in the object map; otherwise the
  // first missing one's origin goes to *missing when given.
  bool HasAllBlocks(const IKelmoraObjectMap* objectMap, MapPosition* missing = nullptr) const;
  // Adds the block identifier of each position, in the positions' order;
  // false at the first position outside the map (those added stay).
  bool CollectBlocks(std::set<CKelmoraID>* blocks, const MapPositionSet& positions) const;
  // The plain cells of every terrain (all five present) and their total;
  // false when a block is missing.
  bool CountTerrainCells(TerrainCounts* counts, int* total, const IKelmoraObjectMap* objectMap) const;

  // Paints the cells inside the map with the terrain, recomputes the tiles
  // of those cells and their eight neighbours and adds all of them to
  // *touched. False, nothing changed, for an unbound terrain or when a block
  // of those cells is missing.
  bool ChangeTerrain(const LTerrainCategory& terrain, const MapPositionSet& cells, MapPositionSet* touched,
                     const IKelmoraObjectMap* objectMap);
  // Whether every block that ChangeTerrain of these cells needs (theirs and
  // their neighbours') is in the object map.
  bool CanChangeTerrain(const MapPositionSet& cells, const IKelmoraObjectMap* objectMap) const;

  // The eight flags of a cell in neighbour order: 1 for a neighbour outside
  // the map or of the same land and ground (forest and plain count as one
  // ground), else 0.
  void GetNeighbourFlags(uint8_t flags[kNeighbourCount], const MapPosition& position,
                         const IKelmoraObjectMap* objectMap) const;
  // The raw word of a cell; false outside the map or without its block.
  bool GetCellWord(uint32_t* word, const MapPosition& position, const IKelmoraObjectMap* objectMap) const;
  // Recomputes the tile numbers of a cell and picks new variants where the
  // cell was painted (forced) or its tile number changed.
  void UpdateCellTiles(const MapPosition& position, bool forced, const IKelmoraObjectMap* objectMap);

private:
  // The cells a terrain change of these cells touches, each with whether it
  // is painted (true) or only a neighbour whose tiles are recomputed.
  using WorkCells = std::map<MapPosition, bool, MapRowOrder>;
  WorkCells TerrainChangeCells(const MapPositionSet& cells) const;
  bool HasBlocksOf(const WorkCells& work, const IKelmoraObjectMap* objectMap) const;

  // The word of a cell through *block when it holds the cell, else through
  // the cell's own block, which then becomes *block.
  bool GetWordNear(uint32_t* word, const MapPosition& position, const IKelmoraObjectMap* objectMap,
                   const CKelmoraMapBlock** block) const;

  // Sets the side and names the blocks of a map of that side.
  void ResetSide(int side);

  CKelmoraID m_id;
  int m_side = 0;
  // The identifiers of the blocks, row by row of the block origins, so that
  // finding a cell's block needs no identifier to be built.
  std::vector<CKelmoraID> m_blockIds;
};

// The map of the scenario (the object of the root's MAP identifier), or null.
CKelmoraMap* GetKelmoraMap(const IKelmoraObjectMap* objectMap);

// Checks, after a whole scenario has loaded, that its map has every block;
// records "KelmoraMap: Missing block '%d:%d'" in the environment otherwise.
// A scenario without a map passes.
bool CheckLoadedMapBlocks(const IKelmoraObjectMap* objectMap, IKelmoraStreamEnv* env);
