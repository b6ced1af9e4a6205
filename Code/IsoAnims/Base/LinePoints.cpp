/*
 * Copies the points that CGridLine works out into a plain vector, so callers need neither the line
 * nor its array.
 */
#include "IsoAnims/Base/LinePoints.h"

#include "Base/CGridLine.h"
#include "Base/Containers/CStlLineArray.h"

#include <cstddef>

std::vector<POINT> LinePoints(const POINT& first, const POINT& last)
{
  const CGridLine line(first, last, new CStlLineArray);
  std::vector<POINT> points;
  points.reserve(static_cast<size_t>(line.Count()));
  for (int i = 0; i < line.Count(); ++i)
    points.push_back(line.At(i));
  return points;
}
