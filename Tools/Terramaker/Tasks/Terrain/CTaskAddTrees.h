#pragma once

#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

namespace terramaker
{
// Plants forest on the plain cells of the brush.
class CTaskAddTrees : public CTaskMapChange
{
public:
  CTaskAddTrees(CTaskManager* manager, CIsoView& view, int radius);

  bool Apply(const MapPosition& cell) override;
};
}
