#pragma once

#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Engine/Map/C2DTarget.h"
#include "Platform/Os/Rect.h"

class CSmackAnim;

// Drawing helpers of the battle pictures on an engine's target.
namespace BattleDrawing
{
// The target's surface as the blitters see it: the pitch as width and the
// clip's bottom as height (the clip lies inside the surface).
IDisplay::SSize Surface(const C2DTarget* target);
ITransImage::STarget TransTarget(const C2DTarget* target);
// The intersection; empty when they do not meet.
RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& rect);
// The animation's current frame at the point, through the table when given.
void DrawFrame(CSmackAnim* animation, const C2DTarget* target, const RECT& clip, const POINT& at,
               const uint8_t* table);
}
