#pragma once

#include "Platform/Os/Rect.h"

class CInterfCursor;
class IDisplay;
class ITransImage;

namespace terramaker
{
// The marks of the editor's unit groups: the cross of a place that takes a
// new unit, the one of a slot that takes a new stack, and the drag cursors.

inline constexpr const char* kAddUnitImage = "ADDUNIT";
inline constexpr const char* kAddStackImage = "ADDSTACK";

// The interface picture of the name (the editor's pictures hold both marks:
// the content refuses a set without them); the caller's.
ITransImage* MakeGroupMarker(const char* name);
// The picture centred in the rectangle, 3 pixels right of centre.
void DrawGroupMarker(IDisplay* display, ITransImage* image, const RECT& rect);
// The symbol table's cursor of that index with the face (taken) as its
// picture, its hot spot at the face's centre; null without either.
CInterfCursor* MakeSymbolCursorWithFace(int index, ITransImage* face);
}
