/*
 * Shifts one shared counter up or down and compares it with zero.
 */
#include "ImgLib/Minimap/MinimapDrag.h"

namespace
{
int g_dragPermission = 1;
}

void SetMinimapDragEnabled(bool enabled)
{
  g_dragPermission += enabled ? 1 : -1;
}

bool IsMinimapDragEnabled()
{
  return g_dragPermission > 0;
}
