#pragma once

#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

namespace terramaker
{
// Marks every cell that an object larger than one cell would cover while a
// tool places or moves it: the accepting mark where the tool may act, the
// target mark where it refuses. Cells off the map are never marked.
class CFootprintMarker
{
public:
  static constexpr const char* kAccepted = "GSYN0238";
  static constexpr const char* kRefused = "GSYN0248";

  CFootprintMarker() = default;
  ~CFootprintMarker();
  CFootprintMarker(const CFootprintMarker&) = delete;
  CFootprintMarker& operator=(const CFootprintMarker&) = delete;

  // Marks the footprint of the size whose first cell is the cell; a
  // footprint of one cell is not marked.
  void Update(const MapPosition& cell, const SIZE& size, bool accepted);
  // Takes the marks away; touches the map view only when some are shown.
  void Clear();
  int CountShown() const { return m_shown; }
  bool IsAccepted() const { return m_accepted; }

private:
  MapPosition m_cell{-1, -1};
  SIZE m_size{0, 0};
  bool m_accepted = false;
  int m_shown = 0;
};
}
