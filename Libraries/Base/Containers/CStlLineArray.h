#pragma once

#include "Base/Containers/CLineArray.h"

#include <vector>

// The line array of the game: a vector of up to 65535 points. At does not
// check the index.
class CStlLineArray : public CLineArray
{
public:
  POINT* At(int index) override { return &m_points[index]; }
  const POINT* At(int index) const override { return &m_points[index]; }
  int Size() const override { return static_cast<int>(m_points.size()); }
  void Resize(int count) override { m_points.resize(count > 0 ? count : 0); }
  int MaxSize() const override { return 0xFFFF; }

private:
  std::vector<POINT> m_points;
};
