#pragma once

#include "Platform/Os/WinTypes.h"

#include <vector>

// The points of the straight line from first to last, one per step along
// the longer axis, both ends included.
std::vector<POINT> LinePoints(const POINT& first, const POINT& last);
