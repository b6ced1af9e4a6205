#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

class IDisplay;

// Fills the part of the rectangle that lies on the display with one colour
// index, under the display's lock. False when there is no display, it does
// not lock, or no part of the rectangle lies on it.
bool FillDisplayRect(IDisplay* display, const RECT& rect, std::uint8_t colour);
// The whole display.
bool FillDisplay(IDisplay* display, std::uint8_t colour);
