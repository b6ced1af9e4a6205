#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <array>
#include <optional>

class CKelmoraPlan;
class ICanSelect;
class IKelmoraObjectMap;

// Marks the block of 2 x 2 tiles under the cursor while the player aims on
// the strategic map: one picture where the task's mode accepts the tile,
// another where a target object stands. Fogged tiles and tiles off the map
// are never marked.
class CTargetMarker
{
public:
  static constexpr const char* kSelectable = "GSYN0238";
  static constexpr const char* kTargetObject = "GSYN0248";

  // player: whose fog hides tiles, or null for none.
  CTargetMarker(IKelmoraObjectMap* map, const CKelmoraID* player, ICanSelect* mode);
  ~CTargetMarker();
  CTargetMarker(const CTargetMarker&) = delete;
  CTargetMarker& operator=(const CTargetMarker&) = delete;

  int CountShown() const;
  // Takes the marks away; touches the map view only when some are shown.
  void Clear();
  // Marks the block whose upper left tile is the cell.
  void Update(const MapPosition& cell);
  // The picture of each tile of the block (row r, column c at r + 2 c), or
  // null for none.
  std::array<const char*, 4> ChooseImages(const MapPosition& cell) const;

  // A visible stack in the open; a held city's far corner; else a bag,
  // crystal, rod or tomb.
  static bool HasTargetObject(const IKelmoraObjectMap* map, const CKelmoraPlan* plan,
                              const MapPosition& cell);

private:
  IKelmoraObjectMap* m_map;
  std::optional<CKelmoraID> m_player;
  ICanSelect* m_mode;
  std::array<bool, 4> m_shown{};
};
