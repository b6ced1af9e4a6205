/*
 * Draws the mouse cursor over the finished screen and puts back what it covered. Mouse events only
 * ask the display for a new pass; Draw then looks up the cursor under the mouse, saves the pixels
 * beneath and draws the layers, and Erase restores them. Each Draw should be followed by an Erase
 * before the next, as there is just one saved background. A new cursor stays hidden until
 * SetVisible is called.
 */
#include "Interface/Overlays/CCursor.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/RectHelpers.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Overlays/CInterfCursor.h"

#include <algorithm>

namespace
{
SmartPtr<CCursor> g_cursor;

RECT SavedRect(const CSavedBackground& saved)
{
  const POINT pos = saved.GetPos();
  const IDisplay::SSize size = saved.GetSize();
  return RECT{pos.x, pos.y, pos.x + size.width, pos.y + size.height};
}
}

SmartPtr<CCursor> CCursor::Get()
{
  if (!g_cursor)
  {
    g_cursor.Reset(new CCursor());
    CGlobalServices::Started("CCursor", &CCursor::Release);
  }
  return g_cursor;
}

void CCursor::Release()
{
  g_cursor.Reset();
}

CCursor::CCursor() : m_display(IPrimaryDisplay::Get())
{
  if (m_display)
    m_display->AddAddOn(this, kDrawOrder);
}

CCursor::~CCursor()
{
  if (m_display)
    RemovePrimaryAddOn(m_display.Get(), this);
}

void CCursor::AskForPresent()
{
  if (m_display)
  {
    // The rectangle is empty because a mouse event changes no area itself; Draw and Erase report
    // the areas they touch through their result.
    const RECT nothing{0, 0, 0, 0};
    m_display->Invalidate(&nothing);
  }
}

void CCursor::OnMouseMove(const POINT&)
{
  AskForPresent();
}

void CCursor::OnMouseButton(const POINT&)
{
  AskForPresent();
}

CInterfCursor* CCursor::FindShown(POINT& mouse, std::vector<RECT>& layerRects, RECT& bounds) const
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  CInterfManager* manager = CInterfManager::Find();
  CInterface* top = manager ? manager->GetTopInterface() : nullptr;
  if (!shell || !top)
    return nullptr;
  mouse = shell->GetCursorPos();
  CInterface* under = top->GetChildAt(mouse);
  if (!under)
    return nullptr;
  CInterfCursor* cursor = nullptr;
  under->FindCursor(&cursor, mouse);
  if (!cursor || cursor->GetLayers().empty())
    return nullptr;
  bounds = RECT{};
  for (const CInterfCursor::SLayer& layer : cursor->GetLayers())
  {
    // The hot spot is the image point that lies on the mouse. With the mouse at (100, 80), a hot
    // spot of (4, 2) and a 32 x 32 image, the layer covers 96 to 128 across and 78 to 110 down.
    RECT rect{mouse.x - layer.hotSpot.x, mouse.y - layer.hotSpot.y, 0, 0};
    rect.right = rect.left + layer.image->GetWidth();
    rect.bottom = rect.top + layer.image->GetHeight();
    if (layer.clip)
    {
      rect.left = std::max(rect.left, layer.clip->left);
      rect.top = std::max(rect.top, layer.clip->top);
      rect.right = std::min(rect.right, layer.clip->right);
      rect.bottom = std::min(rect.bottom, layer.clip->bottom);
    }
    // A rectangle is added even if the clip leaves nothing of it, since DrawLayers pairs
    // rectangles and layers by index.
    layerRects.push_back(rect);
    UnionRect(bounds, bounds, rect);
  }
  return cursor;
}

RECT CCursor::DrawLayers(IDisplay* display, const CInterfCursor& cursor, const POINT& mouse,
                         const std::vector<RECT>& layerRects)
{
  RECT result{};
  const IDisplay::SSize size = *display->GetSize();
  const RECT screen{0, 0, size.width, size.height};
  for (std::size_t i = 0; i < layerRects.size(); ++i)
  {
    const CInterfCursor::SLayer& layer = cursor.GetLayers()[i];
    RECT clip;
    if (!IntersectRect(clip, layerRects[i], screen))
      continue;
    // The position ignores the clip, which only limits the pixels drawn: with the mouse at x 2 and
    // a hot spot at x 4, the image starts at -2 and shows from its third column.
    layer.image->Draw(display, POINT{mouse.x - layer.hotSpot.x, mouse.y - layer.hotSpot.y}, &clip);
    UnionRect(result, result, clip);
  }
  return result;
}

void CCursor::Draw(IDisplay* display, RECT& result)
{
  result = RECT{};
  if (!m_visible || !display)
    return;
  POINT mouse{0, 0};
  std::vector<RECT> layerRects;
  RECT bounds{};
  CInterfCursor* cursor = FindShown(mouse, layerRects, bounds);
  CInterfManager* manager = CInterfManager::Find();
  CInterface* top = manager ? manager->GetTopInterface() : nullptr;
  if (!cursor || !top)
    return;
  RECT saveRect;
  // The save must precede DrawLayers, or it would hold the cursor's own pixels. If the cursor lies
  // wholly outside the top interface, Save is not called and m_hasSave becomes false.
  m_hasSave = IntersectRect(saveRect, bounds, top->GetRect()) &&
              m_saved.Save(display, POINT{saveRect.left, saveRect.top},
                           IDisplay::SSize{saveRect.right - saveRect.left, saveRect.bottom - saveRect.top});
  result = DrawLayers(display, *cursor, mouse, layerRects);
  m_drawn = true;
}

// Leaves m_saved and m_drawn alone, so a later Erase still restores what the last Draw covered.
void CCursor::DrawOver(IDisplay* display) const
{
  POINT mouse{0, 0};
  std::vector<RECT> layerRects;
  RECT bounds{};
  CInterfCursor* cursor = m_visible && display ? FindShown(mouse, layerRects, bounds) : nullptr;
  if (cursor)
    DrawLayers(display, *cursor, mouse, layerRects);
}

void CCursor::Erase(IDisplay* display, RECT& result)
{
  result = RECT{};
  if (!m_visible || !m_drawn)
    return;
  if (m_hasSave && m_saved.Restore(display))
    result = SavedRect(m_saved);
  m_drawn = false;
}
