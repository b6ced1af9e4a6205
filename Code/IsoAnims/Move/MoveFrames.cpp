/*
 * Turns one straight run of cells into the pixel positions of a moving stack. BuildMoveFrames
 * walks the run cell by cell, draws a pixel line between the engine's cell corners and keeps every
 * n-th point of it.
 */
#include "IsoAnims/Move/MoveFrames.h"

#include "Engine/Map/CIsoEngine.h"
#include "IsoAnims/Base/LinePoints.h"

#include <algorithm>
#include <cstdlib>

namespace
{
int Sign(int value)
{
  return (value > 0) - (value < 0);
}

POINT Corner(const MapPosition& cell)
{
  return CIsoEngine::CellCorner(SIsoCell{cell.x, cell.y});
}
}

int MoveStepPixels(int speed)
{
  switch (speed)
  {
  case 3:
    return 21;
  case 2:
    return 16;
  default:
    return 11;
  }
}

std::deque<SMoveFrame> BuildMoveFrames(const SMoveSegment& segment, int stepPixels)
{
  std::deque<SMoveFrame> frames;
  // A step below 1 is raised to 1, because the inner loop would never advance on 0.
  const int n = std::max(1, stepPixels);
  const int sx = Sign(segment.to.x - segment.from.x);
  const int sy = Sign(segment.to.y - segment.from.y);
  // The longer axis gives the number of steps; a run that starts and ends on one cell yields no
  // frames.
  const int steps =
      std::max(std::abs(segment.to.x - segment.from.x), std::abs(segment.to.y - segment.from.y));
  POINT carry{0, 0};
  for (int k = 0; k < steps; ++k)
  {
    const MapPosition cell{segment.from.x + k * sx, segment.from.y + k * sy};
    const MapPosition next{cell.x + sx, cell.y + sy};
    const POINT corner = Corner(cell);
    const POINT a{corner.x + carry.x, corner.y + carry.y};
    const POINT b = Corner(next);
    const std::vector<POINT> line = LinePoints(a, b);
    POINT last = a;
    for (size_t i = 0; i < line.size(); i += static_cast<size_t>(n))
    {
      frames.push_back(SMoveFrame{cell, POINT{line[i].x - a.x, line[i].y - a.y}, i == 0, next});
      last = line[i];
    }
    // If the last frame stood at x 40 and the corner b is at 48, 8 is left over and the next line
    // starts 8 pixels past its own corner.
    carry = POINT{b.x - last.x, b.y - last.y};
  }
  return frames;
}
