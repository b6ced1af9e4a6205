#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Lays a road piece with a click, or one on every cell a move passes over
// while the left button is held (from a press of this tool until its
// release), also those between two moves; the pieces around join it.
class CTaskAddRoad : public CTaskObj
{
public:
  explicit CTaskAddRoad(CObjectInterf& view);

  bool OnMouseMove(const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition&) override { return true; }

private:
  // The button went down with this tool and has not come up since: the
  // moves the tool sees tell it, not the button's state read at a move.
  bool m_held = false;
  // The cell of the press or of the last move while held.
  MapPosition m_last{-1, -1};
};
}
