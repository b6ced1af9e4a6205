/*
 * Gives editing tasks their view host and scenario map, and fills in the cells of a drag.
 */
#include "Terramaker/Tasks/CTaskBase.h"

#include "Terramaker/MapView/IMapViewHost.h"

#include <algorithm>
#include <cstdlib>

namespace terramaker
{
CTaskBase::CTaskBase(CTaskManager* manager, IMapViewHost& host)
    : CFreeTask(manager), m_host(host), m_map(host.GetObjectMap())
{
}

std::vector<MapPosition> CTaskBase::CellsAlong(const MapPosition& from, const MapPosition& to)
{
  const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  std::vector<MapPosition> cells;
  // From (0, 0) to (4, 2) this gives (1, 0), (2, 1), (3, 1), (4, 2). Equal cells give none, so
  // steps is never zero when divided by.
  for (int step = 1; step <= steps; ++step)
    cells.push_back(
        MapPosition{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
  return cells;
}
}
