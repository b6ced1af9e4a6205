/*
 * Draws one-pixel lines and frames straight into memory. The buffer has no separate pitch: the
 * width in size is also the distance between rows, so a surface with padded rows does not fit
 * these functions.
 */
#include "Engine/Display/PixelLines.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{
bool Inside(IDisplay::SSize size, int x, int y)
{
  return x >= 0 && x < size.width && y >= 0 && y < size.height;
}
}

bool DrawHLine8(uint8_t* pixels, IDisplay::SSize size, int x, int y, int length, uint8_t colour)
{
  if (!pixels || !Inside(size, x, y))
  {
    return false;
  }
  // Only the far end is cut: from x = 630 in a row of 640, a length of 20 becomes 10. A start
  // outside the buffer was refused above.
  int count = std::min(length, size.width - x);
  if (count < 1)
  {
    return false;
  }
  std::memset(pixels + static_cast<std::ptrdiff_t>(y) * size.width + x, colour,
              static_cast<std::size_t>(count));
  return true;
}

bool DrawVerticalLine(uint8_t* pixels, IDisplay::SSize size, int x, int y, int length, uint8_t colour)
{
  if (!pixels || !Inside(size, x, y))
  {
    return false;
  }
  int count = std::min(length, size.height - y);
  if (count < 1)
  {
    return false;
  }
  uint8_t* out = pixels + static_cast<std::ptrdiff_t>(y) * size.width + x;
  for (int i = 0; i < count; ++i, out += size.width)
  {
    *out = colour;
  }
  return true;
}

void DrawFrameRect(uint8_t* pixels, IDisplay::SSize size, const RECT& rect, uint8_t colour)
{
  // Both edges count, hence the + 1: left 2 and right 5 cover 4 pixels.
  const int width = rect.right - rect.left + 1;
  const int height = rect.bottom - rect.top + 1;
  DrawHLine8(pixels, size, rect.left, rect.top, width, colour);
  DrawVerticalLine(pixels, size, rect.left, rect.top, height, colour);
  DrawVerticalLine(pixels, size, rect.right, rect.top, height, colour);
  DrawHLine8(pixels, size, rect.left, rect.bottom, width, colour);
}
