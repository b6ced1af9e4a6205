/*
 * Fills one rectangle of an 8-bit target with a single byte value, a memset per row. Draw hands
 * the object to DrawTransImage, while DrawToBits checks the target and clip, cuts the rectangle
 * and writes it.
 */
#include "Engine/Images/CImageFill.h"

#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/TransImageDraw.h"

#include <cstring>

namespace
{
constexpr int kMaxWidth = 1023;
constexpr int kMaxHeight = 767;
}

CImageFill::CImageFill(int width, int height, int index)
{
  // Both sizes must pass, or all three members stay 0: a width of 1024 also drops a good height
  // and index.
  if (width >= 0 && width <= kMaxWidth && height >= 0 && height <= kMaxHeight)
  {
    m_index = index;
    m_width = width;
    m_height = height;
  }
}

void CImageFill::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  if (!pixels || target.pitch == 0 || target.height == 0 || !clip || clip->left < 0 || clip->top < 0 ||
      clip->right > target.pitch || clip->bottom > target.height)
  {
    return;
  }
  int sourceX = 0;
  int sourceY = 0;
  int x = position.x;
  int y = position.y;
  int width = m_width;
  int height = m_height;
  if (!ClipBlitRect(sourceX, sourceY, x, y, width, height, *clip))
  {
    return;
  }
  for (int row = y; row < y + height; ++row)
  {
    // The cast keeps the low eight bits of the index, so 300 would fill with 44.
    std::memset(pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + x, static_cast<uint8_t>(m_index),
                static_cast<std::size_t>(width));
  }
}

void CImageFill::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  DrawTransImage(*this, display, position, clip);
}
