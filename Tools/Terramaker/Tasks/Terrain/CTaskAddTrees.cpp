/*
 * Paints forest through PaintForest and has the base class show the touched tiles; when the edit
 * is refused, nothing is redrawn and Apply answers false.
 */
#include "Terramaker/Tasks/Terrain/CTaskAddTrees.h"

#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

namespace terramaker
{
CTaskAddTrees::CTaskAddTrees(CTaskManager* manager, CIsoView& view, int radius)
    : CTaskMapChange(manager, view, radius)
{
}

bool CTaskAddTrees::Apply(const MapPosition& cell)
{
  MapPositionSet changed;
  if (!PaintForest(GetObjectMap(), cell, GetRadius(), &changed))
  {
    return false;
  }
  ShowChanged(changed);
  return true;
}
}
