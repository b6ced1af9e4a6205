/*
 * Draws one run per row; columns 2 to 5 inclusive give a length of 4.
 */
#include "Interface/Controls/FillRectRows.h"

#include "Engine/Display/PixelLines.h"

void FillRectRows(uint8_t* pixels, IDisplay::SSize size, const RECT& rect, uint8_t colour)
{
  for (int y = rect.top; y <= rect.bottom; ++y)
    DrawHLine8(pixels, size, rect.left, y, rect.right - rect.left + 1, colour);
}
