#include "Terramaker/Tasks/Terrain/CTaskMapChange.h"

#include "ImgLib/Scene/IsoScene.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/MapView/IMapViewHost.h"

namespace terramaker
{
CTaskMapChange::CTaskMapChange(CTaskManager* manager, CIsoView& view, int radius)
    : CTaskBase(manager, view.GetHost()), m_view(view), m_radius(radius)
{
}

bool CTaskMapChange::OnMouseMove(const POINT& point)
{
  return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && OnMouseButton(WM_LBUTTONDOWN, point);
}

bool CTaskMapChange::OnMouseButton(std::uint16_t message, const POINT& point)
{
  MapPosition cell;
  if (message != WM_LBUTTONDOWN || !m_view.CellAt(point, &cell))
  {
    return false;
  }
  if (Apply(cell))
  {
    GetHost().SetModified(true);
  }
  return true;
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
  RedrawMapDisplays();
}
}
