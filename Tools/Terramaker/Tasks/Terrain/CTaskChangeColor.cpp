/*
 * Paints land through PaintRaceLand for the race chosen when the tool was made. The tool stores
 * only the index, which Apply turns into a land category on each call.
 */
#include "Terramaker/Tasks/Terrain/CTaskChangeColor.h"

#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

namespace terramaker
{
CTaskChangeColor::CTaskChangeColor(CTaskManager* manager, CIsoView& view, int terrain, int radius)
    : CTaskMapChange(manager, view, radius), m_terrain(terrain)
{
}

LTerrainCategory CTaskChangeColor::LandOf(int terrain)
{
  const LTerrainCategory* kinds[] = {&LTerrainCategory::L_HE, &LTerrainCategory::L_DW,
                                     &LTerrainCategory::L_HU, &LTerrainCategory::L_UN};
  // Index 2 gives L_HU; -1 or 4 gives a default-constructed category.
  return terrain >= 0 && terrain < 4 ? *kinds[terrain] : LTerrainCategory();
}

bool CTaskChangeColor::Apply(const MapPosition& cell)
{
  const LTerrainCategory terrain = LandOf(m_terrain);
  MapPositionSet changed;
  if (!PaintRaceLand(GetObjectMap(), terrain, cell, GetRadius(), &changed))
  {
    return false;
  }
  ShowChanged(changed);
  return true;
}
}
