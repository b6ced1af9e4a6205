#pragma once

#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

namespace terramaker
{
// Clears the forests and mountains of the brush; every click counts as a
// change.
class CTaskDelMapObject : public CTaskMapChange
{
public:
  CTaskDelMapObject(CTaskManager* manager, CIsoView& view, int radius);

  bool Apply(const MapPosition& cell) override;
};
}
