#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Lays a road piece with a click, or one at every move while the left
// button is held; the pieces around join it.
class CTaskAddRoad : public CTaskObj
{
public:
  explicit CTaskAddRoad(CObjectInterf& view);

  bool OnMouseMove(const POINT& point) override;
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition&) override { return true; }
};
}
