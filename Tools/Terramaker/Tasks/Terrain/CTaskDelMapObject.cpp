/*
 * Clears ground through ClearGround, whose answer is not tested because it is true in every case;
 * the displays are redrawn even when no cell changed.
 */
#include "Terramaker/Tasks/Terrain/CTaskDelMapObject.h"

#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

namespace terramaker
{
CTaskDelMapObject::CTaskDelMapObject(CTaskManager* manager, CIsoView& view, int radius)
    : CTaskMapChange(manager, view, radius)
{
}

bool CTaskDelMapObject::Apply(const MapPosition& cell)
{
  MapPositionSet changed;
  ClearGround(GetObjectMap(), cell, GetRadius(), &changed);
  ShowChanged(changed);
  return true;
}
}
