#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class C2DImage;

// The background tiles of a 2D engine by grid position (column, row) on the
// 28 x 14 raster. Rows and the cells of each row are ranges that grow at
// either end; a first growth covers everything from index 0 to the index
// asked for, so every stored range holds index 0. A position outside the
// stored ranges shows the default tile; a stored cell shows its own tile,
// or nothing when it has none.
class C2DTileGrid
{
public:
  struct SCell
  {
    std::unique_ptr<C2DImage> tile;
    int16_t width = 0;
    int16_t height = 0;
  };

  // Takes the default tile (not null).
  explicit C2DTileGrid(C2DImage* defaultTile);
  ~C2DTileGrid();
  C2DTileGrid(const C2DTileGrid&) = delete;
  C2DTileGrid& operator=(const C2DTileGrid&) = delete;

  // Replaces (deleting) the tile of the position; null leaves it empty.
  void Set(int column, int row, C2DImage* tile);
  // The tile shown at the position (null: nothing) with its size.
  C2DImage* Find(int column, int row, int& width, int& height) const;

  // The stored ranges; empty ranges answer first > last.
  int FirstRow() const { return m_firstRow; }
  int LastRow() const { return m_firstRow + static_cast<int>(m_rows.size()) - 1; }
  int FirstColumn(int row) const;
  int LastColumn(int row) const;

private:
  struct SRow
  {
    int first = 0;
    std::vector<SCell> cells;
  };

  std::unique_ptr<C2DImage> m_default;
  int16_t m_defaultWidth;
  int16_t m_defaultHeight;
  int m_firstRow = 0;
  std::vector<SRow> m_rows;
};
