#pragma once

#include "Scenario/Map/MapGeometry.h"

class CKelmoraID;
class IKelmoraObjectMap;

// The cells that a stack or a city sees: its footprint grown by its
// scouting radius, without the four corner cells of that square.

// Adds every cell of the rectangle grown by the radius on all sides, then
// removes the grown square's four corner cells.
void CollectSquareTiles(MapPositionSet* tiles, const MapRect& rect, int radius);
// The footprint and radius of what the stack sees from (x, y), or from its
// own cell when both are -1; false when it sees nothing by itself (see
// below).
bool GetStackScoutSquare(const IKelmoraObjectMap* map, const CKelmoraID& stackId, int x, int y, MapRect* rect,
                         int* radius);
// The footprint and radius of what the city sees; false for no city.
bool GetFortificationScoutSquare(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                 MapRect* rect, int* radius);
// Calls row(y, left, right) for each row of the square that CollectSquareTiles
// fills, with the row's cells from left up to right (exclusive).
template <class Row> void ForEachSquareRow(const MapRect& rect, int radius, Row row)
{
  const int left = rect.left - radius;
  const int top = rect.top - radius;
  const int right = rect.right + radius;
  const int bottom = rect.bottom + radius;
  for (int y = top; y < bottom; ++y)
  {
    const bool edge = y == top || y == bottom - 1;
    row(y, edge ? left + 1 : left, edge ? right - 1 : right);
  }
}
// Clears the set, then fills it with what the stack sees from (x, y), or
// from its own cell when both are -1. Nothing for another kind of object, a
// stack without a leader or one standing inside a city (the city's own
// scouting covers it).
void CollectStackScoutTiles(const IKelmoraObjectMap* map, const CKelmoraID& stackId, MapPositionSet* tiles,
                            int x, int y);
// Clears the set, then fills it with what the city sees.
void CollectFortificationScoutTiles(const IKelmoraObjectMap* map, const CKelmoraID& fortificationId,
                                    MapPositionSet* tiles);
