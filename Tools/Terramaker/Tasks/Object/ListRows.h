#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

class IDisplay;
class ITransImage;

namespace terramaker
{
// Drawing the rows of the object tools' lists.

// The palette index nearest to the packed colour (0x00RRGGBB).
std::uint8_t NearestRowColour(std::uint32_t colour);
void FillRow(IDisplay* display, const RECT& rect, std::uint8_t colour);
// A one-pixel frame just inside the rectangle.
void FrameRow(IDisplay* display, const RECT& rect, std::uint8_t colour);
// The text in the normal font, left-aligned: on one line, centred on the
// rectangle's height and shortened with "..." where it is wider, or wrapped.
void DrawRowText(IDisplay* display, const RECT& rect, const char* text, std::uint8_t colour, bool oneLine);
}
