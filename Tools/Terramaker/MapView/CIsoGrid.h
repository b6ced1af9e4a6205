#pragma once

class IKelmoraObjectMap;

namespace terramaker
{
// The grid over every cell of the map, shown while the overlay lives.
class CIsoGrid
{
public:
  explicit CIsoGrid(const IKelmoraObjectMap* map);
  ~CIsoGrid();
  CIsoGrid(const CIsoGrid&) = delete;
  CIsoGrid& operator=(const CIsoGrid&) = delete;

  // Places the grid picture on every cell of the grid layer, or takes the
  // layer's pictures away; a missing picture stops the placing.
  static void ShowGridOverlay(const IKelmoraObjectMap* map, bool on);

private:
  const IKelmoraObjectMap* m_map;
};
}
