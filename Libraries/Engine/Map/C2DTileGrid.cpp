/*
 * Stores tiles in a vector of rows, each a vector of cells, with a first index that maps a
 * possibly negative position to a slot. Set grows both ranges to reach the position; Find answers
 * from the stored cell, or with the default tile outside the ranges. Positions passed over while a
 * row grows therefore change from the default tile to empty.
 */
#include "Engine/Map/C2DTileGrid.h"

#include "Engine/Map/C2DImage.h"

namespace
{
// Grows a range (first, items) to hold index; a first growth starts at 0.
template <class T> void GrowToHold(int& first, std::vector<T>& items, int index)
{
  if (items.empty())
  {
    // Index -3 gives first = -3 and four slots for -3 to 0; index 3 gives first = 0 and four slots
    // for 0 to 3.
    first = index < 0 ? index : 0;
    items.resize(static_cast<std::size_t>(index < 0 ? -index : index) + 1);
    return;
  }
  if (index < first)
  {
    // With first = -1 and index = -4, three new slots go in front. The old items are moved, since
    // a cell owns its tile and cannot be copied.
    std::vector<T> grown(static_cast<std::size_t>(first - index));
    for (T& item : items)
      grown.push_back(std::move(item));
    items = std::move(grown);
    first = index;
  }
  else if (index >= first + static_cast<int>(items.size()))
    items.resize(static_cast<std::size_t>(index - first) + 1);
}
} // namespace

C2DTileGrid::C2DTileGrid(C2DImage* defaultTile)
    : m_default(defaultTile), m_defaultWidth(static_cast<int16_t>(defaultTile->GetWidth())),
      m_defaultHeight(static_cast<int16_t>(defaultTile->GetHeight()))
{
}

C2DTileGrid::~C2DTileGrid()
{
  m_rows.clear(); // the stored tiles go before the default tile
  m_default.reset();
}

void C2DTileGrid::Set(int column, int row, C2DImage* tile)
{
  GrowToHold(m_firstRow, m_rows, row);
  SRow& cells = m_rows[static_cast<std::size_t>(row - m_firstRow)];
  GrowToHold(cells.first, cells.cells, column);
  SCell& cell = cells.cells[static_cast<std::size_t>(column - cells.first)];
  cell.tile.reset(tile);
  cell.width = static_cast<int16_t>(tile ? tile->GetWidth() : 0);
  cell.height = static_cast<int16_t>(tile ? tile->GetHeight() : 0);
}

C2DImage* C2DTileGrid::Find(int column, int row, int& width, int& height) const
{
  // In an empty grid LastRow is -1, below m_firstRow, so the default tile is shown everywhere.
  if (row >= m_firstRow && row <= LastRow())
  {
    const SRow& cells = m_rows[static_cast<std::size_t>(row - m_firstRow)];
    if (column >= cells.first && column < cells.first + static_cast<int>(cells.cells.size()))
    {
      const SCell& cell = cells.cells[static_cast<std::size_t>(column - cells.first)];
      width = cell.width;
      height = cell.height;
      return cell.tile.get();
    }
  }
  width = m_defaultWidth;
  height = m_defaultHeight;
  return m_default.get();
}

int C2DTileGrid::FirstColumn(int row) const
{
  if (row < m_firstRow || row > LastRow())
    return 0;
  return m_rows[static_cast<std::size_t>(row - m_firstRow)].first;
}

int C2DTileGrid::LastColumn(int row) const
{
  if (row < m_firstRow || row > LastRow())
    return -1;
  const SRow& cells = m_rows[static_cast<std::size_t>(row - m_firstRow)];
  return cells.first + static_cast<int>(cells.cells.size()) - 1;
}
