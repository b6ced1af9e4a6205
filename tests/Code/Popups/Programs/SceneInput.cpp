/*
 * Turns places on the drag-and-drop screens into points and queues the mouse events that press,
 * move and release there; a drag is a grab followed by a release.
 */
#include "SceneInput.h"

#include "LoopScript.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "SceneKit.h"

#include <algorithm>

namespace zvtest
{
POINT SceneCentre(const RECT& rect)
{
  return SceneKit::CentreOf(rect);
}

POINT SceneLineCentre(const RECT& list, int line, int cell)
{
  // At least one column, so that a list narrower than a cell does not divide by zero below.
  const int columns = std::max(1, static_cast<int>((list.right - list.left) / cell));
  return POINT{list.left + (line % columns) * cell + cell / 2, list.top + (line / columns) * cell + cell / 2};
}

void SceneGrab(const POINT& from, const POINT& to)
{
  PushMouseMove(from.x, from.y);
  PushMouseButton(true, from.x, from.y);
  PushMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
  PushMouseMove(to.x, to.y);
}

void SceneRelease(const POINT& at)
{
  PushMouseButton(false, at.x, at.y);
}

void SceneDrag(const POINT& from, const POINT& to)
{
  SceneGrab(from, to);
  SceneRelease(to);
}

int SceneFreePlace(const CDDStackGroup& group)
{
  int any = -1;
  for (int position = 0; position < CDDUnitGroup::kPositionCount; ++position)
  {
    if (group.GetShownUnit(position) != nullptr)
      continue;
    // XOR with 1 pairs places 0 and 1, 2 and 3, and so on.
    if (group.GetShownUnit(position ^ 1) == nullptr)
      return position;
    any = any < 0 ? position : any;
  }
  return any;
}
}
