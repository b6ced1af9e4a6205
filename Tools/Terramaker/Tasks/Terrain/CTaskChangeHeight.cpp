/*
 * Changes the ground through PaintGround, with the kind held as an index and looked up on each
 * Apply.
 */
#include "Terramaker/Tasks/Terrain/CTaskChangeHeight.h"

#include "Terramaker/Tasks/Terrain/TerrainBrush.h"

namespace terramaker
{
CTaskChangeHeight::CTaskChangeHeight(CTaskManager* manager, CIsoView& view, int ground, int radius)
    : CTaskMapChange(manager, view, radius), m_ground(ground)
{
}

bool CTaskChangeHeight::Apply(const MapPosition& cell)
{
  const LGroundCategory* kinds[] = {&LGroundCategory::L_PLAIN, &LGroundCategory::L_MOUNTAIN,
                                    &LGroundCategory::L_WATER};
  // Index 1 gives L_MOUNTAIN; an index outside 0 to 2 gives a default-constructed category instead
  // of reading past the array.
  const LGroundCategory ground = m_ground >= 0 && m_ground < 3 ? *kinds[m_ground] : LGroundCategory();
  MapPositionSet changed;
  if (!PaintGround(GetObjectMap(), ground, cell, GetRadius(), &changed))
  {
    return false;
  }
  ShowChanged(changed);
  return true;
}
}
