#pragma once

#include "Engine/Display/IDisplay.h"
#include "Platform/Os/Rect.h"

#include <cstdint>

// Lines into a plain 8-bit buffer of the given row length and height.

// False when (x, y) lies outside the buffer; else fills min(length, row
// length - x) pixels of row y, false when that is less than 1.
bool DrawHLine8(uint8_t* pixels, IDisplay::SSize size, int x, int y, int length, uint8_t colour);
// The same downward from (x, y), cut at the buffer's height.
bool DrawVerticalLine(uint8_t* pixels, IDisplay::SSize size, int x, int y, int length, uint8_t colour);
// The outline of the rectangle, whose right and bottom are inclusive; each
// edge is clipped as its line is.
void DrawFrameRect(uint8_t* pixels, IDisplay::SSize size, const RECT& rect, uint8_t colour);
