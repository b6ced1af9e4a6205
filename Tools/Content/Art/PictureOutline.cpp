/*
 * Turns pictures into masks of their opaque pixels and scores how alike two masks are. OutlineOf
 * trims the picture and marks its pixels; OutlineOverlap compares two such masks twice, the second
 * as it stands and mirrored, and keeps the higher score. Nothing is scaled, so one shape at two
 * sizes scores below 1.
 */
#include "Content/Art/PictureOutline.h"

#include "Content/Art/ArtPicture.h"

#include <algorithm>

namespace
{
// The overlap with the second outline's feet set under the first's, the
// second turned round when `mirrored`.
double OutlineOverlapAs(const SPictureOutline& a, const SPictureOutline& b, bool mirrored)
{
  // Both stand on one row, their middles one above the other.
  const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
  const int ax = (width - a.width) / 2, bx = (width - b.width) / 2;
  const int ay = height - a.height, by = height - b.height;
  long both = 0, either = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const bool inA = a.Covers(x - ax, y - ay);
      // The turn stays within b's own width: at width 7 column 0 reads 6, and column -1 reads 7,
      // which Covers refuses.
      const int xb = mirrored ? b.width - 1 - (x - bx) : x - bx;
      const bool inB = b.Covers(xb, y - by);
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  // Two empty masks would divide 0 by 0.
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}
}

SPictureOutline OutlineOf(const SRgbaPicture& picture)
{
  const SRgbaPicture trimmed = TrimPicture(picture);
  SPictureOutline outline;
  outline.width = trimmed.width;
  outline.height = trimmed.height;
  outline.covered.resize(static_cast<size_t>(trimmed.width) * trimmed.height);
  for (int y = 0; y < trimmed.height; ++y)
    for (int x = 0; x < trimmed.width; ++x)
      outline.covered[static_cast<size_t>(y) * trimmed.width + x] = PixelAt(trimmed, x, y)[3] >= 128 ? 1 : 0;
  return outline;
}

double OutlineOverlap(const SPictureOutline& a, const SPictureOutline& b)
{
  return std::max(OutlineOverlapAs(a, b, false), OutlineOverlapAs(a, b, true));
}
