#include "Terramaker/Tasks/Object/CTaskAddRoad.h"

#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WinTypes.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{
CTaskAddRoad::CTaskAddRoad(CObjectInterf& view) : CTaskObj(view) {}

bool CTaskAddRoad::OnMouseMove(const POINT& point)
{
  return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && OnMouseButton(WM_LBUTTONDOWN, point);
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
