/*
 * Computes the cells with integer error terms, always walking towards larger y and writing from
 * the back of the array when the ends were swapped.
 */
#include "Base/CGridLine.h"

#include <algorithm>
#include <cstdlib>

CGridLine::CGridLine(POINT first, POINT second, CLineArray* array) : m_a(first), m_b(second), m_array(array)
{
  // Widened first, because the difference of two int coordinates can overflow int.
  long long dx = std::llabs((long long)second.x - first.x);
  long long dy = std::llabs((long long)second.y - first.y);
  m_cells = std::max(dx, dy) + 1;
  if (m_array && m_cells <= m_array->MaxSize())
  {
    m_first = 0;
    m_last = static_cast<int>(m_cells) - 1;
    m_array->Resize(static_cast<int>(m_cells));
    Fill();
  }
}

POINT CGridLine::At(int index) const
{
  // A line that did not fit has last index -1, so every index is refused before the array is
  // touched.
  if (index < m_first || index > m_last)
  {
    return kOutside;
  }
  return *m_array->At(index);
}

void CGridLine::Fill()
{
  bool reversed = m_b.y < m_a.y;
  POINT start = reversed ? m_b : m_a;
  POINT end = reversed ? m_a : m_b;
  int index = reversed ? m_last : 0;
  int step = reversed ? -1 : 1;
  auto write = [&](int x, int y)
  {
    *m_array->At(index) = POINT{x, y};
    index += step;
  };

  int dy = end.y - start.y;
  int dx = end.x - start.x;
  int sx = dx > 0 ? 1 : -1;
  int adx = std::abs(dx);
  int x = start.x;
  int y = start.y;
  write(x, y);
  if (dy < adx)
  {
    // From (0,0) to (3,1), e runs -1, 1, -3, -1, giving (0,0), (1,0), (2,1), (3,1).
    int e = 2 * dy - adx;
    for (int i = 0; i < adx; ++i)
    {
      x += sx;
      if (e >= 0)
      {
        y += 1;
        e += 2 * dy - 2 * adx;
      }
      else
      {
        e += 2 * dy;
      }
      write(x, y);
    }
  }
  else
  {
    // An exact diagonal comes here with e equal to dy, which stays unchanged, so x moves on every
    // step.
    int e = 2 * adx - dy;
    for (int i = 0; i < dy; ++i)
    {
      y += 1;
      if (e >= 0)
      {
        x += sx;
        e += 2 * adx - 2 * dy;
      }
      else
      {
        e += 2 * adx;
      }
      write(x, y);
    }
  }
}
