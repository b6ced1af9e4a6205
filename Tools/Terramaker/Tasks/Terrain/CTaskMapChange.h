#pragma once

#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Tasks/CTaskBase.h"

namespace terramaker
{
class CIsoView;

// The base of the terrain tools: a left click, or a move with the left
// button held, applies the tool to the brush around the cell under the
// mouse; a change marks the scenario modified and shows the changed tiles.
// A move applies it to every cell on the way from the cell before, as the
// moves between two frames come as one.
class CTaskMapChange : public CTaskBase
{
public:
  CTaskMapChange(CTaskManager* manager, CIsoView& view, int radius);

  bool OnMouseMove(const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;

  // True when the scenario changed.
  virtual bool Apply(const MapPosition& cell) = 0;

  CIsoView& GetView() const { return m_view; }
  int GetRadius() const { return m_radius; }

protected:
  // Shows the tiles of the cells again and redraws the map displays.
  void ShowChanged(const MapPositionSet& cells) const;

private:
  // Applies the tool to the cells from m_last (left out) to the cell.
  bool ApplyAlong(const MapPosition& cell);

  CIsoView& m_view;
  int m_radius;
  // The button went down on the map and has not come up since.
  bool m_held = false;
  MapPosition m_last{0, 0};
};
}
