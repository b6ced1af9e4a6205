#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

namespace terramaker
{
// Paints a race's land (index 0 heretic, 1 dwarf, 2 human, 3 undead) on the
// plain and forest cells of the brush that no city or rod covers.
class CTaskChangeColor : public CTaskMapChange
{
public:
  CTaskChangeColor(CTaskManager* manager, CIsoView& view, int terrain, int radius);

  bool Apply(const MapPosition& cell) override;
  // The land of the index; none out of the four.
  static LTerrainCategory LandOf(int terrain);

private:
  int m_terrain;
};
}
