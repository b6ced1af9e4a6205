/*
 * Lays roads by click or by dragging. A press goes to the base, which applies the first cell, and
 * later moves fill the line from the last cell to the current one.
 */
#include "Terramaker/Tasks/Object/CTaskAddRoad.h"

#include "Interface/Views/CIsoInterface.h"
#include "Platform/Os/WinTypes.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{
CTaskAddRoad::CTaskAddRoad(CObjectInterf& view) : CTaskObj(view) {}

bool CTaskAddRoad::OnMouseMove(const POINT& point)
{
  CIsoInterface* control = GetView().GetMapControl();
  const MapPosition cell = CellAt(point);
  if (!m_held || control == nullptr || !control->HitTest(point) || !IsOnMap(cell))
  {
    return false;
  }
  bool changed = false;
  for (const MapPosition& on : CellsAlong(IsOnMap(m_last) ? m_last : cell, cell))
  {
    // Apply stands first on purpose: with the operands swapped, the short circuit would skip the
    // remaining cells after the first road laid.
    changed = Apply(on) || changed;
  }
  m_last = cell;
  if (changed)
  {
    // Moves do not pass through the base's click handling, so the change is marked here.
    GetHost().SetModified(true);
  }
  return changed;
}

bool CTaskAddRoad::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONUP)
  {
    m_held = false;
  }
  else if (message == WM_LBUTTONDOWN)
  {
    m_held = true;
    m_last = CellAt(point);
  }
  return CTaskObj::OnMouseButton(message, point);
}

bool CTaskAddRoad::Apply(const MapPosition& cell)
{
  if (!PlaceRoad(GetObjectMap(), cell, 1))
  {
    return false;
  }
  ShowRoadsAround(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
