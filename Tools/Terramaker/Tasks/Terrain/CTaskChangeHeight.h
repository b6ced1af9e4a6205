#pragma once

#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

namespace terramaker
{
// Sets the brush's cells to neutral plain, mountain or water (index 0, 1,
// 2).
class CTaskChangeHeight : public CTaskMapChange
{
public:
  CTaskChangeHeight(CTaskManager* manager, CIsoView& view, int ground, int radius);

  bool Apply(const MapPosition& cell) override;

private:
  int m_ground;
};
}
