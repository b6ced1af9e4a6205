#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

class CDDStackGroup;

// The player's hand on the drag-and-drop screens of the scenes: where to
// press on a list or a group, and the drags between them.
namespace zvtest
{
POINT SceneCentre(const RECT& rect);
// The centre of an inventory line: the list's cells run left to right,
// then down.
POINT SceneLineCentre(const RECT& list, int line, int cell);
// A left-button press at one point and the mouse moved to another, the
// button still down; the release at that point; the two as one drag.
void SceneGrab(const POINT& from, const POINT& to);
void SceneRelease(const POINT& at);
void SceneDrag(const POINT& from, const POINT& to);
// The first empty place of the group whose row partner is empty too (room
// for a big unit); else the first empty place; -1 when none is.
int SceneFreePlace(const CDDStackGroup& group);
}
