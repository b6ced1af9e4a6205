#pragma once

#include "Platform/Os/WinTypes.h"

#include <deque>

// The offsets a smooth scroll passes through on its way from the view's
// centre to its target: the straight pixel line from d (the centre's point
// minus the target's) to (0, 0), thinned so that the view speeds up by 8
// pixels a tick up to 128 and slows down the same way before it stops on
// the target.
std::deque<POINT> BuildScrollPath(const POINT& d);
