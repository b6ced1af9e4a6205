#pragma once

#include "Engine/Map/C2DTarget.h"

#include <cstdint>
#include <vector>

// An image as whole rows: each pixel with a mask byte, 0xFF where the image
// has a pixel and 0 in its holes. A row is drawn as one piece through its
// mask (out = pixel & mask | out & ~mask, eight bytes at a time), so an
// image broken by many holes costs about its rows' copies; the clip is
// applied once a draw, to the rows and columns drawn.
class CMaskedRows
{
public:
  // The rows of span data (which must have passed SpanData::Validate for
  // the size) with each pixel put through the table.
  CMaskedRows(const uint8_t* spans, int width, int height, const uint8_t* table);

  // Draws the image at (x, y) within the target's clip (a null clip stands
  // for (0, 0)-(1024, 1024)), through its pixels and pitch.
  void Draw(const C2DTarget& target, int x, int y) const;

private:
  int m_width;
  int m_height;
  std::vector<uint8_t> m_pixels;
  std::vector<uint8_t> m_mask;
};
