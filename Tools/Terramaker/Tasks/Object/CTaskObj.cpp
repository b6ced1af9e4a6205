/*
 * Carries the mouse and cursor handling shared by the object tools. Each mouse move turns the
 * point into the footprint's first cell, asks CanApply, and draws the picture and footprint marks
 * on the matching cursor. A left click takes the same path to a cell, then either tells the
 * refusal or calls Apply and marks the scenario modified. Derived tools supply the footprint size,
 * the check and the action, and call BuildCursors if they want a picture.
 */
#include "Terramaker/Tasks/Object/CTaskObj.h"

#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Views/CIsoInterface.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Strategic/Tasks/CTargetMarker.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Tasks/Object/CBorrowedTransImage.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"
#include "Terramaker/Tasks/Object/PlacementRefusals.h"

namespace terramaker
{
namespace
{
constexpr int kInvalidMarkCursor = 14;
// The object's picture, the marks of its footprint over it, the refusal's
// mark; the pointer's arrow lies above them all.
constexpr int kObjectLayer = 0;
constexpr int kFootprintLayer = 1;
constexpr int kInvalidMarkLayer = 2;
constexpr int kHalfCellWidth = 28;
constexpr int kHalfCellHeight = 14;
}

CTaskObj::CTaskObj(CObjectInterf& view)
    : CTaskBase(view.GetTaskManager(), view.GetHost()), m_view(view),
      m_marker(std::make_unique<CTargetMarker>(GetObjectMap(), nullptr, this))
{
}

CTaskObj::~CTaskObj()
{
  // The marker was given this object as its selection rule, so it goes while the task is still
  // whole.
  m_marker.reset();
}

std::string CTaskObj::RefusalReason(const MapPosition& cell)
{
  const SIZE size = GetObjectSize();
  const char* text = InterfText(CKelmoraID(PlacementRefusalText(GetObjectMap(), cell, size.cx, size.cy)));
  return text != nullptr ? text : "";
}

CInterfCursor* CTaskObj::GetCursor(bool valid)
{
  return valid ? m_valid.get() : m_invalid.get();
}

bool CTaskObj::IsOnMap(const MapPosition& cell) const
{
  const CKelmoraMap* map = GetKelmoraMap(GetObjectMap());
  return map != nullptr && cell.x >= 0 && cell.y >= 0 && cell.x < map->GetSide() && cell.y < map->GetSide();
}

MapPosition CTaskObj::CellAt(const POINT& point) const
{
  // Puts the mouse over the middle of the footprint: for 3 by 3 cells the point moves up (3 - 1) *
  // 14 = 28 pixels, for a single cell not at all.
  const POINT moved{point.x, point.y - (GetObjectSize().cx - 1) * kHalfCellHeight};
  CIsoInterface* control = m_view.GetMapControl();
  SIsoCell cell;
  if (control == nullptr || !control->HitTest(moved) || !control->ScreenToCell(cell, moved))
  {
    return MapPosition{-1, -1};
  }
  return MapPosition{cell.x, cell.y};
}

bool CTaskObj::FindCursor(CInterfCursor** cursor, const POINT& point)
{
  CIsoInterface* control = m_view.GetMapControl();
  if (control == nullptr || !control->HitTest(point))
  {
    m_marker->Clear();
    m_footprint.Clear();
    return false;
  }
  const MapPosition cell = CellAt(point);
  m_marker->Update(cell);
  // Near the upper edge the moved point can leave the control while the mouse is still inside it,
  // so CanApply must cope with the cell (-1, -1).
  const bool accepted = CanApply(cell);
  CInterfCursor* chosen = GetCursor(accepted);
  // A tool that built no cursors, such as the road tool, ends here with the target marker updated
  // but no footprint marks.
  if (chosen == nullptr)
  {
    m_footprint.Clear();
    return false;
  }
  m_footprint.Update(*chosen, kFootprintLayer, *control, point, cell, GetObjectSize(), accepted);
  if (m_image && m_image->IsValid())
  {
    POINT screen{point.x, point.y};
    control->CellToScreen(SIsoCell{cell.x, cell.y}, screen);
    auto* image = new CBorrowedTransImage(*m_image);
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    // Centres the picture on the footprint: with the cell at (200, 100), 3 by 3 cells and a
    // picture of 100 by 80, the corner is (178, 102).
    const POINT corner{screen.x + kHalfCellWidth - width / 2,
                       screen.y + kHalfCellHeight - height / 2 + kHalfCellHeight * (GetObjectSize().cx - 1)};
    // The offset from corner to mouse changes with each move, which keeps the picture snapped to
    // the cell while the pointer moves freely.
    chosen->SetImage(kObjectLayer, image, POINT{point.x - corner.x, point.y - corner.y}, &control->GetRect());
  }
  *cursor = chosen;
  return true;
}

bool CTaskObj::OnMouseButton(std::uint16_t message, const POINT& point)
{
  CIsoInterface* control = m_view.GetMapControl();
  if (control == nullptr || !control->HitTest(point) || message != WM_LBUTTONDOWN)
  {
    return false;
  }
  const MapPosition cell = CellAt(point);
  if (!IsOnMap(cell))
  {
    return false;
  }
  if (!CanApply(cell))
  {
    const std::string reason = RefusalReason(cell);
    if (!reason.empty())
    {
      m_refusal.Tell(reason);
    }
    return false;
  }
  // The host is fetched before Apply, so marking the change afterwards needs nothing from the
  // task.
  IMapViewHost& host = GetHost();
  const bool changed = Apply(cell);
  if (changed)
  {
    host.SetModified(true);
  }
  return changed;
}

bool CTaskObj::OnKey(std::uint16_t key, std::uint16_t)
{
  if (key == VK_ESCAPE)
  {
    // Ends this task: nothing of it is touched afterwards.
    m_view.ResetTool();
  }
  return false;
}

bool CTaskObj::BuildCursors(const char* imageName, int baseCursor)
{
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  std::unique_ptr<ITransImage> image = symbols ? LoadObjectPicture(imageName) : nullptr;
  if (!image)
  {
    return false;
  }
  // Everything is built in locals first, so a failure at any step leaves the old cursors and
  // picture in use.
  std::unique_ptr<CInterfCursor> valid(symbols->CreateCursor(baseCursor));
  std::unique_ptr<CInterfCursor> invalid(symbols->CreateCursor(baseCursor));
  if (!valid || !invalid)
  {
    return false;
  }
  if (ITransImage* mark = symbols->GetCursorImage(kInvalidMarkCursor))
  {
    invalid->SetImage(kInvalidMarkLayer, mark, POINT{0, 0}, nullptr);
  }
  // The old cursors, which show the old picture, go before it.
  m_valid = std::move(valid);
  m_invalid = std::move(invalid);
  m_image = std::move(image);
  return true;
}

void CTaskObj::DropCursors()
{
  m_valid.reset();
  m_invalid.reset();
  m_image.reset();
}

void CTaskObj::RedrawAll() const
{
  RedrawMapDisplays();
}
}
