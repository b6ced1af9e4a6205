#pragma once

#include "Engine/Display/IDisplay.h"
#include "Platform/Os/Rect.h"

#include <cstdint>

// Fills the rectangle, whose right and bottom are inclusive, row by row into
// an 8-bit buffer of the given row length and height: rows outside the
// buffer or starting left of it are skipped, rows are cut at its right edge.
void FillRectRows(uint8_t* pixels, IDisplay::SSize size, const RECT& rect, uint8_t colour);
