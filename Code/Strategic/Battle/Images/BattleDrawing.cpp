/*
 * Converts an engine target into the surface descriptions the blitters take, and draws a clip's
 * current frame within a rectangle.
 */
#include "Strategic/Battle/Images/BattleDrawing.h"

#include "Engine/Video/CSmackAnim.h"

#include <algorithm>

namespace BattleDrawing
{
IDisplay::SSize Surface(const C2DTarget* target)
{
  // Without a clip the height is 0, so the surface has no rows to draw on.
  return IDisplay::SSize{target->pitch, target->clip != nullptr ? target->clip->bottom : 0};
}

ITransImage::STarget TransTarget(const C2DTarget* target)
{
  return ITransImage::STarget{target->pitch, target->clip != nullptr ? target->clip->bottom : 0};
}

RECT Intersect(const RECT& a, const RECT& b)
{
  // Rectangles that do not meet give crossed edges: spans 0..10 and 20..30 give left 20 and right
  // 10, which IsEmpty recognises.
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& rect)
{
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

void DrawFrame(CSmackAnim* animation, const C2DTarget* target, const RECT& clip, const POINT& at,
               const uint8_t* table)
{
  if (animation == nullptr || target == nullptr || target->pixels == nullptr || IsEmpty(clip))
    return;
  // The table applies only to a transparent clip; another clip is drawn with its own colours even
  // when a table is given.
  if (table != nullptr && animation->IsTransparent())
    animation->DrawRemapped(target->pixels, Surface(target), clip, at, table);
  else
    animation->DrawToBits(target->pixels, Surface(target), clip, at);
}
}
