/*
 * Thins a pixel line into scroll steps, building the slowing half backwards from the target so
 * that (0, 0) is the last point.
 */
#include "IsoAnims/Base/ScrollPath.h"

#include "IsoAnims/Base/LinePoints.h"

#include <cstddef>

namespace
{
constexpr int kAcceleration = 8;
constexpr int kTopSpeed = 128;

int Faster(int step)
{
  return step < kTopSpeed ? step + kAcceleration : step;
}
}

std::deque<POINT> BuildScrollPath(const POINT& d)
{
  const std::vector<POINT> p = LinePoints(d, POINT{0, 0});
  const int n = static_cast<int>(p.size());
  std::deque<POINT> back;
  // For d = (40, 0) there are 41 points: this half keeps x = 8 and 0, the next loop 40 and 32.
  for (int i = n - 1, step = 0; i >= n / 2;)
  {
    back.push_front(p[static_cast<size_t>(i)]);
    step = Faster(step);
    i -= step;
  }
  std::deque<POINT> path;
  for (int j = 0, step = 0; j < n / 2;)
  {
    path.push_back(p[static_cast<size_t>(j)]);
    step = Faster(step);
    j += step;
  }
  path.insert(path.end(), back.begin(), back.end());
  return path;
}
