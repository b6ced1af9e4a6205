/*
 * Turns cell rectangles into lists of cells for the caller. Both collectors clear the list before
 * the empty check, so a false result leaves it empty. Nothing is clipped to the map: the ring of a
 * rectangle at x 0 includes cells with x -1.
 */
#include "Terramaker/Helpers/CellCollections.h"

namespace terramaker
{
namespace
{
bool IsEmpty(const MapRect& rect)
{
  return rect.right <= rect.left || rect.bottom <= rect.top;
}
}

bool CollectRingCells(std::vector<MapPosition>* cells, const MapRect& rect)
{
  cells->clear();
  // Without this check the empty rectangle 2,2 to 2,2 would grow to 1,1 to 3,3 and give a ring of
  // four cells.
  if (IsEmpty(rect))
  {
    return false;
  }
  const MapRect grown = GrownByOne(rect);
  for (int x = grown.left; x < grown.right; ++x)
  {
    for (int y = grown.top; y < grown.bottom; ++y)
    {
      // Corners count too: 2,2 to 4,3 grows to 1,1 to 5,4, so 12 cells less the 2 inside leave 10.
      if (!RectContains(rect, {x, y}))
      {
        cells->push_back({x, y});
      }
    }
  }
  return !cells->empty();
}

bool CollectRectCells(std::vector<MapPosition>* cells, const MapRect& rect)
{
  cells->clear();
  if (IsEmpty(rect))
  {
    return false;
  }
  for (int x = rect.left; x < rect.right; ++x)
  {
    for (int y = rect.top; y < rect.bottom; ++y)
    {
      cells->push_back({x, y});
    }
  }
  return !cells->empty();
}

MapRect FootprintAt(const MapPosition& cell, int width, int height)
{
  return {cell.x, cell.y, cell.x + width, cell.y + height};
}

MapRect GrownByOne(const MapRect& rect)
{
  return {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
}

bool RectContains(const MapRect& rect, const MapPosition& cell)
{
  return cell.x >= rect.left && cell.x < rect.right && cell.y >= rect.top && cell.y < rect.bottom;
}
}
