#pragma once

#include "Base/ky_vector.h"
#include "Platform/Os/Rect.h"

// Lists the bands of the outer rectangle around the inner one, in the order
// left, right, top, bottom, leaving out the empty ones. The inner rectangle
// is expected inside the outer one; the bands are not clipped. Always true.
bool SubtractRects(ky_vector<RECT>& bands, const RECT& outer, const RECT& inner);
