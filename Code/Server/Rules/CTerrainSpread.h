#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

class CKelmoraMap;
class CKelmoraMapBlock;
class CKelmoraPlan;
class IKelmoraObjectMap;

// One spread of a race's terrain from a centre cell: the cells it would
// convert, nearest first by orthogonal steps. It grows over the four
// orthogonal neighbours, crosses cells that already have the terrain without
// counting them, and stops in every direction at a cell it may not enter
// (CanSpreadInto). Reads the scenario only, which must not change while the
// spread lives: the map blocks it reads are found once each. A spread is
// used on the thread that made it: it works in that thread's buffers.
class CTerrainSpread
{
public:
  // The spreader is the fortification covering the centre or, without one,
  // the rod standing on it.
  CTerrainSpread(const IKelmoraObjectMap* objectMap, const MapPosition& centre,
                 const LTerrainCategory& terrain);

  // Fills cells with at most count cells in their order of conversion,
  // every reachable convertible cell for a count below 1; nothing without a
  // map and a plan.
  void Compute(std::vector<MapPosition>* cells, int count);

  // Whether the spread may enter the cell: on the map, neither mountain nor
  // water, no rod or fortification other than the spreader, no crystal, not
  // beside a crystal that another rod guards, no mountain landmark.
  bool CanSpreadInto(const MapPosition& cell) const;
  // Whether the cell already has the spread terrain.
  bool IsPlayerTerrain(const MapPosition& cell) const;

  const CKelmoraID& GetSpreader() const { return m_spreader; }

private:
  // Whether the spread takes the cell (CanSpreadInto, for a cell on the
  // map), and then whether the cell already has the terrain.
  bool Takes(const MapPosition& cell, bool* own) const;
  // The elements on the cell and around it let the spread in.
  bool ElementsAllow(const MapPosition& cell) const;
  bool GroundTakesSpread(std::uint32_t word) const;
  bool TerrainIsOwn(std::uint32_t word) const;
  bool IsSpreaderOrNone(const CKelmoraID* element) const;
  bool IsCrystalGuardedNearby(const MapPosition& cell) const;
  bool IsUnderMountainLandmark(const MapPosition& cell) const;
  std::size_t CellIndex(const MapPosition& cell) const;
  // The cell's word through the blocks found so far; false outside the map
  // or without the cell's block.
  bool GetCellWord(std::uint32_t* word, const MapPosition& cell) const;
  // Whether a category field of a cell word names a bound category that
  // passes the test, asked once per value while the spread lives.
  template <class Test> static bool AnswerOnce(std::array<std::int8_t, 8>* answers, int value, Test test);

  const IKelmoraObjectMap* m_objectMap;
  const CKelmoraMap* m_map;
  const CKelmoraPlan* m_plan;
  int m_side = 0;
  MapPosition m_centre;
  LTerrainCategory m_terrain;
  CKelmoraID m_spreader;
  // The buffers of a thread's spreads (see the source).
  struct SScratch;
  SScratch* m_scratch;
  // Marks the blocks this spread has looked up in the scratch's block table.
  std::uint64_t m_blockStamp;
  // Per value of a cell's ground and terrain fields: -1 not asked yet, else
  // whether the ground takes the spread and whether the terrain is the
  // spread's own.
  mutable std::array<std::int8_t, 8> m_groundTakesSpread;
  mutable std::array<std::int8_t, 8> m_terrainIsOwn;
};
