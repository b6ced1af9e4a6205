/*
 * Projects a map cell to the screen, then tries points around the result until one maps back to
 * the same cell.
 */
#include "CellPoints.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/CIsoEngine.h"

namespace zvtest
{
std::optional<POINT> ScreenPointOfCell(const MapPosition& cell)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  POINT corner{};
  if (!engine)
    return std::nullopt;
  engine->CellToScreen(SIsoCell{cell.x, cell.y}, corner);
  // The tried points lie 0 to 52 right of and 0 to 26 below corner.
  for (int dy = 14; dy < 42; dy += 2)
    for (int dx = 28; dx < 84; dx += 4)
    {
      const POINT p{corner.x + dx - 28, corner.y + dy - 14};
      SIsoCell at;
      if (engine->ScreenToCell(at, p) && at.x == cell.x && at.y == cell.y)
        return p;
    }
  return std::nullopt;
}
}
