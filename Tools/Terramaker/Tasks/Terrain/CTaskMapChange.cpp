/*
 * Turns mouse events into calls of the derived tool's Apply. A press on the map sets m_held and
 * m_last, moves then apply the tool along the way from m_last, and the release ends the stroke.
 */
#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

#include "ImgLib/Scene/IsoScene.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/MapView/IMapViewHost.h"

#include <algorithm>
#include <cstdlib>

namespace terramaker
{
CTaskMapChange::CTaskMapChange(CTaskManager* manager, CIsoView& view, int radius)
    : CTaskBase(manager, view.GetHost()), m_view(view), m_radius(radius)
{
}

bool CTaskMapChange::OnMouseMove(const POINT& point)
{
  MapPosition cell;
  // A move off the map leaves m_last alone, so a stroke that comes back continues from the last
  // cell it reached.
  if (!m_held || !m_view.CellAt(point, &cell))
  {
    return false;
  }
  if (ApplyAlong(cell))
  {
    GetHost().SetModified(true);
  }
  return true;
}

bool CTaskMapChange::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The release is handled before the cell is looked up, so letting go off the map ends the stroke
  // too.
  if (message == WM_LBUTTONUP)
  {
    m_held = false;
    return false;
  }
  MapPosition cell;
  if (message != WM_LBUTTONDOWN || !m_view.CellAt(point, &cell))
  {
    return false;
  }
  m_held = true;
  m_last = cell;
  if (Apply(cell))
  {
    GetHost().SetModified(true);
  }
  return true;
}

bool CTaskMapChange::ApplyAlong(const MapPosition& cell)
{
  bool changed = false;
  // Apply stands left of the || so that it runs for each cell; the other way round, the first
  // change would stop the rest. From (2, 2) to (5, 2) it runs on (3, 2), (4, 2) and (5, 2).
  for (const MapPosition& on : CellsAlong(m_last, cell))
    changed = Apply(on) || changed;
  m_last = cell;
  return changed;
}

void CTaskMapChange::ShowChanged(const MapPositionSet& cells) const
{
  if (const CKelmoraMap* map = GetKelmoraMap(GetObjectMap()))
  {
    for (const MapPosition& cell : cells)
    {
      ShowIsoTile(cell, *map, GetObjectMap());
    }
  }
  // The redraw happens even for an empty set or without a map.
  RedrawMapDisplays();
}
}
