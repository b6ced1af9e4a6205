/*
 * Paints one item off screen and copies its visible part to the target, and turns mouse messages
 * over an item into handler calls. DrawItem shows nothing until MakeSurface has been given a
 * positive size. OnItemButton passes left releases to Release and right buttons to RightClick, and
 * Release acts only once the list has set pressed.
 */
#include "Interface/Lists/CListBoxParts.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Platform/Input/InputTimes.h"

#include <algorithm>

CListBoxParts::CListBoxParts() = default;
CListBoxParts::~CListBoxParts() = default;

void CListBoxParts::MakeSurface(int width, int height)
{
  m_surface.reset(width > 0 && height > 0 ? CreateDisplayMemory(width, height) : nullptr);
}

void CListBoxParts::DrawItem(IDisplay* target, const RECT& rect, InterfaceState state, int index,
                             bool selected)
{
  if (!m_surface || !target)
    return;
  {
    // The inner scope ends this lock before the display handler runs, because a handler may lock
    // the same surface itself.
    CDisplayLock lock;
    if (!lock.Lock(m_surface.get()))
      return;
    const IDisplay::SSize size = *m_surface->GetSize();
    FillSurfaceRect(lock.GetPixels(), m_surface->GetPitch(), 0, 0, size.width, size.height, 0);
  }
  if (display)
    display->DisplayItem(m_surface.get(), &rect, state, index, selected);
  RECT clipped;
  if (!ClipToDisplay(clipped, target, rect))
    return;
  const IDisplay::SSize size = *m_surface->GetSize();
  // The copy is bounded by the clipped area and by what remains of the scratch surface. If
  // clipping moves the left edge from -10 to 0 on a surface 100 wide, the source starts at column
  // 10 and at most 90 columns are copied.
  const int width = std::min(clipped.right - clipped.left, size.width - (clipped.left - rect.left));
  const int height = std::min(clipped.bottom - clipped.top, size.height - (clipped.top - rect.top));
  CDisplayLock to;
  CDisplayLock from;
  if (width > 0 && height > 0 && to.Lock(target) && from.Lock(m_surface.get()))
    BlitSurface(to.GetPixels(), target->GetPitch(), clipped.left, clipped.top, from.GetPixels(),
                m_surface->GetPitch(), clipped.left - rect.left, clipped.top - rect.top, width, height);
}

bool CListBoxParts::Release(int index)
{
  if (!doubleClick || !pressed)
    return false;
  const std::uint32_t now = ShellTime();
  // The unsigned difference stays correct when the clock wraps past zero.
  if (now - m_lastRelease < GetDoubleClickTime() && index == m_lastIndex)
  {
    // The pair is forgotten before the call, so a third quick release starts a new pair instead of
    // counting as another double click.
    m_lastRelease = 0;
    m_lastIndex = -1;
    doubleClick->OnDblClick(index);
  }
  else
  {
    m_lastRelease = now;
    m_lastIndex = index;
  }
  return true;
}

bool CListBoxParts::RightClick(unsigned message, int index, const POINT& offset)
{
  if (!rightClick)
    return false;
  rightClick->OnRClick(message, index, offset);
  return true;
}

int CListBoxParts::OnItemButton(unsigned message, int index, bool item, const POINT& offset)
{
  switch (message)
  {
  case WM_LBUTTONUP:
    return item && Release(index) ? 1 : 0;
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
    return RightClick(message, item ? index : -1, offset) ? 1 : 0;
  default:
    return 0;
  }
}

void CListBoxParts::Enable(CButtonInterf* button, bool enabled)
{
  if (button)
    button->SetState(enabled ? IS_NORMAL : IS_DISABLED);
}
