#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

// The draw target of span data and of every image placed in an engine: the
// first pixel of a locked surface, its pitch, a table of row offsets (entry i
// is the byte offset of row i) and an optional clip rectangle (right and
// bottom exclusive).
struct C2DTarget
{
  uint8_t* pixels = nullptr;
  int32_t pitch = 0;
  const int32_t* rowOffsets = nullptr;
  const RECT* clip = nullptr;
};
