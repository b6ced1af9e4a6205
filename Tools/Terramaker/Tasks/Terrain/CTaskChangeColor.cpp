#include "Terramaker/Tasks/Terrain/CTaskChangeColor.h"

#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

namespace terramaker
{
CTaskChangeColor::CTaskChangeColor(CTaskManager* manager, CIsoView& view, int terrain, int radius)
    : CTaskMapChange(manager, view, radius), m_terrain(terrain)
{
}

bool CTaskChangeColor::Apply(const MapPosition& cell)
{
  const LTerrainCategory* kinds[] = {&LTerrainCategory::L_HE, &LTerrainCategory::L_DW,
                                     &LTerrainCategory::L_HU, &LTerrainCategory::L_UN};
  const LTerrainCategory terrain = m_terrain >= 0 && m_terrain < 4 ? *kinds[m_terrain] : LTerrainCategory();
  MapPositionSet changed;
  if (!PaintRaceLand(GetObjectMap(), terrain, cell, GetRadius(), &changed))
  {
    return false;
  }
  ShowChanged(changed);
  return true;
}
}
