/*
 * A control that shows the minimap in its rectangle and turns presses and drags into scrolling of
 * the main map. Both go through ScrollTo, which centres the engine; the minimap listens to the
 * engine and invalidates its views in turn.
 */
#include "ImgLib/Minimap/CPalMapInterf.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/MinimapDrag.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"

// The minimap is fetched once, so a control made before CPalMap::Load stays empty.
CPalMapInterf::CPalMapInterf(CInterface* parent, const RECT& rect)
    : CInterface(parent, rect), m_minimap(CPalMap::Get())
{
  if (m_minimap)
    m_minimap->AddView(this);
}

CPalMapInterf::~CPalMapInterf()
{
  if (m_minimap)
    m_minimap->RemoveView(this);
}

void CPalMapInterf::Draw(IDisplay* display)
{
  if (display != nullptr && m_minimap)
  {
    const RECT& rect = GetRect();
    m_minimap->Draw(display, POINT{rect.left, rect.top}, rect);
  }
}

int CPalMapInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (message == WM_LBUTTONDOWN && HitTest(point) && IsMinimapDragEnabled())
  {
    m_dragging = true;
    ScrollTo(point);
  }
  return CInterface::OnMouseButton(message, point);
}

int CPalMapInterf::OnMouseMove(const POINT& point)
{
  // Polling the button ends the drag even if it was released where this control got no message.
  if (m_dragging && (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0)
    m_dragging = false;
  if (m_dragging)
    ScrollTo(point);
  return CInterface::OnMouseMove(point);
}

void CPalMapInterf::ScrollTo(const POINT& point)
{
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  // Leaving the rectangle scrolls nothing but does not end the drag.
  if (!m_minimap || !engine || !HitTest(point))
    return;
  const RECT& rect = GetRect();
  const POINT inside{point.x - rect.left, point.y - rect.top};
  const SIZE size = m_minimap->GetSize();
  if (inside.x < size.cx && inside.y < size.cy)
    engine->CenterOn(m_minimap->PixelToCell(inside), 0, 0);
}
