#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>
#include <vector>

class CKelmoraMap;
class CKelmoraPlan;
class IKelmoraObjectMap;

// One spread of a race's terrain from a centre cell: the cells it would
// convert, nearest first by orthogonal steps. It grows over the four
// orthogonal neighbours, crosses cells that already have the terrain without
// counting them, and stops in every direction at a cell it may not enter
// (CanSpreadInto). Reads the scenario only.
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
  bool IsSpreaderOrNone(const CKelmoraID* element) const;
  bool HasSpreadableGround(const MapPosition& cell) const;
  bool IsCrystalGuardedNearby(const MapPosition& cell) const;
  bool IsUnderMountainLandmark(const MapPosition& cell) const;
  bool IsVisited(const MapPosition& cell) const;
  void MarkVisited(const MapPosition& cell);

  const IKelmoraObjectMap* m_objectMap;
  const CKelmoraMap* m_map;
  const CKelmoraPlan* m_plan;
  int m_side = 0;
  MapPosition m_centre;
  LTerrainCategory m_terrain;
  CKelmoraID m_spreader;
  // One flag per cell of the map, row by row.
  std::vector<std::uint8_t> m_visited;
};
