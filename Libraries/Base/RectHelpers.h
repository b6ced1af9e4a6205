#pragma once

#include "Base/Containers/ky_vector.h"
#include "Platform/Os/Rect.h"

// Lists the bands of the outer rectangle around the inner one, in the order
// left, right, top, bottom, leaving out the empty ones. The inner rectangle
// is expected inside the outer one; the bands are not clipped. Always true.
bool SubtractRects(ky_vector<RECT>& bands, const RECT& outer, const RECT& inner);

// True when the rectangle holds no pixel (right <= left or bottom <= top).
bool IsRectEmpty(const RECT& rect);
// The common part of two rectangles; false, and an empty {0, 0, 0, 0}, when
// they do not overlap.
bool IntersectRect(RECT& result, const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty one takes no part.
void UnionRect(RECT& result, const RECT& a, const RECT& b);
