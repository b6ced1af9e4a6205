#pragma once

#include "Base/Containers/CLineArray.h"
#include "Base/Containers/OwnerPtr.h"

#include <climits>

// The cells of a straight line between two grid cells, one per step along the
// longer axis, ordered from the first cell to the second. The cells are always
// computed from the end with the smaller y, so a line and its reverse cover the
// same cells. A line longer than the array can hold keeps no cells.
class CGridLine
{
public:
  // The point answered for an index outside the line.
  static constexpr POINT kOutside = {INT_MIN, INT_MAX};

  // Takes ownership of the array and fills it.
  CGridLine(POINT first, POINT second, CLineArray* array);

  // The cell at the index, or kOutside.
  POINT At(int index) const;
  // The number of cells kept (0 when the line did not fit).
  int Count() const noexcept { return m_last - m_first + 1; }

private:
  void Fill();

  POINT m_a;
  POINT m_b;
  long long m_cells;
  int m_first = 0;
  int m_last = -1;
  OwnerPtr<CLineArray> m_array;
};
