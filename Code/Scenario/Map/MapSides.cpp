/*
 * Builds the set of permitted sides once, on the first call.
 */
#include "Scenario/Map/MapSides.h"

const std::set<int>& GetAllowedMapSides()
{
  static const std::set<int> sides{48, 72, 96};
  return sides;
}

bool IsAllowedMapSide(int side)
{
  return GetAllowedMapSides().count(side) != 0;
}
