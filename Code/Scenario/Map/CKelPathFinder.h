#pragma once

#include "Base/CKelmoraID.h"
#include "Base/IPathFinder.h"
#include "Scenario/Map/CellMask.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>

class CKelmoraMap;
class CKelmoraPlan;
class IKelmoraObjectMap;

// What entering a cell costs one stack on the scenario map, for the grid
// path search: by the cell's ground, a road on it, whether the leader lives
// and which grounds it crosses with ease. Cells with cities, landmarks,
// bags, sites, ruins, rods or crystals, mountains, cells the caller
// forbids and cells of other stacks (unless the caller lets it pass) cost 0:
// they cannot be entered. A stack that is missing or has no leader unit
// enters no cell. Without a stack (a stack about to be made there) the
// costs are those of a living leader without abilities, and every stack
// blocks its cell. Each cell's cost is found once and kept, so the map, the
// plan and the masks must not change while the finder lives.
class CKelPathFinder : public IPathFinder
{
public:
  // The masks are borrowed and may be null.
  CKelPathFinder(const IKelmoraObjectMap* objectMap, const CKelmoraID& stackId, const uint8_t* forbidden,
                 const uint8_t* passable);
  // The costs for no stack.
  CKelPathFinder(const IKelmoraObjectMap* objectMap, const uint8_t* forbidden, const uint8_t* passable);
  CKelPathFinder(const CKelPathFinder&) = delete;
  CKelPathFinder& operator=(const CKelPathFinder&) = delete;
  ~CKelPathFinder() override;

  int GetCellCost(const GridPos& cell) override;

private:
  // Four bits per cell of a 128 x 128 square, 15 while not yet found.
  static constexpr int kCacheRowBytes = kCellMaskSide / 2;
  static constexpr uint8_t kUnknown = 15;

  void FindMap(const IKelmoraObjectMap* objectMap);
  int GetCellMoveCost(const MapPosition& cell) const;
  bool IsBlocked(const MapPosition& cell) const;

  CKelmoraID m_stack;
  const CKelmoraMap* m_map = nullptr;
  const CKelmoraPlan* m_plan = nullptr;
  const IKelmoraObjectMap* m_objectMap = nullptr;
  const uint8_t* m_forbidden = nullptr;
  const uint8_t* m_passable = nullptr;
  uint8_t m_cache[kCellMaskSide * kCacheRowBytes];
  bool m_hasLeader = false;
  bool m_leaderAlive = false;
  bool m_plainAbility = false;
  bool m_forestAbility = false;
  bool m_waterAbility = false;
};

// Whether the stack (null: a new stack) may enter the cell: its cost is not 0.
bool IsCellEnterable(const IKelmoraObjectMap* objectMap, const CKelmoraID* stackId, const MapPosition& cell);
