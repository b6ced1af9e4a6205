#pragma once

#include "Content/Art/PngFiles.h"

#include <cstdint>
#include <vector>

// The outline of a picture: which pixels it covers (alpha of 128 or more),
// cut to the smallest rectangle that holds them. Two pictures of one shape
// show one outline whatever their colours, so a building tinted again is
// told from another building by its outline, not by its pixels.
struct SPictureOutline
{
  int width = 0;
  int height = 0;
  std::vector<uint8_t> covered;

  bool Covers(int x, int y) const
  {
    return x >= 0 && y >= 0 && x < width && y < height && covered[static_cast<size_t>(y) * width + x] != 0;
  }
};

SPictureOutline OutlineOf(const SRgbaPicture& picture);

// How alike two outlines are, from 0 to 1: the pixels both cover over the
// pixels either covers, the two set on the middle of their feet as they
// stand side by side in a view, the better of the second as it is and
// turned the other way. Two empty outlines are alike (1).
double OutlineOverlap(const SPictureOutline& a, const SPictureOutline& b);
