#include "Terramaker/Tasks/Object/CTaskAddRoad.h"

#include "Platform/Os/WinTypes.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{
CTaskAddRoad::CTaskAddRoad(CObjectInterf& view) : CTaskObj(view) {}

bool CTaskAddRoad::OnMouseMove(const POINT& point)
{
  return m_held && CTaskObj::OnMouseButton(WM_LBUTTONDOWN, point);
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
