/*
 * Shows a control's tooltip after the mouse has rested, as a small picture copied onto the
 * display. Mouse events record when the pointer last moved, the timer sets m_due once the rest is
 * long enough and asks for a present, and Draw finds the control and calls Show. Show fits the
 * text, renders it into m_image, saves the covered pixels and copies the picture over them; Erase
 * puts them back. Without a valid font or with tooltips disabled, Draw shows nothing.
 */
#include "Interface/Overlays/CToolTip.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
#include "Engine/Text/CFont.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/FillRectRows.h"
#include "Interface/Overlays/CInterfToolTip.h"

#include <algorithm>
#include <cstring>

namespace
{
SmartPtr<CToolTip> g_toolTip;

constexpr std::size_t kWorkBuffer = 256;
constexpr std::int32_t kFrame = 8;

bool SamePoint(const POINT& a, const POINT& b)
{
  return a.x == b.x && a.y == b.y;
}
}

SmartPtr<CToolTip> CToolTip::Get()
{
  if (!g_toolTip)
  {
    g_toolTip.Reset(new CToolTip());
    CGlobalServices::Started("CToolTip", &CToolTip::Release);
  }
  return g_toolTip;
}

void CToolTip::Release()
{
  g_toolTip.Reset();
}

CToolTip::CToolTip() : m_display(IPrimaryDisplay::Get())
{
  if (m_display)
    m_display->AddAddOn(this, kDrawOrder);
}

CToolTip::~CToolTip()
{
  if (m_display)
    RemovePrimaryAddOn(m_display.Get(), this);
  // The timer's handler holds a plain pointer to this object.
  if (m_timerId != 0)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveTimer(m_timerId);
}

bool CToolTip::SetColors(std::uint32_t background, std::uint32_t text)
{
  m_background = background;
  m_textColour = text;
  return true;
}

std::uint32_t CToolTip::Now() const
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  return shell ? shell->GetTime() : 0;
}

void CToolTip::Enable(bool enable)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (enable)
  {
    m_enabled = true;
    if (m_timerId == 0 && shell)
    {
      auto* handler = new CTimerHandlerTempl<CToolTip>(this, &CToolTip::OnTimer);
      m_timerId = shell->AddTimer(handler, kDelay);
      // A zero id means no timer was added, so the handler is deleted here. Tooltips then count as
      // enabled but never fall due, until another Enable call gets a timer.
      if (m_timerId == 0)
        delete handler;
    }
    return;
  }
  m_enabled = false;
  if (m_timerId != 0)
  {
    if (shell)
      shell->RemoveTimer(m_timerId);
    m_timerId = 0;
  }
}

void CToolTip::OnTimer()
{
  // A tooltip that a button press put away stays away until the pointer
  // rests on another control.
  if (m_due || m_suppressed)
    return;
  // A rest of exactly kDelay is not enough. The unsigned subtraction also survives the clock
  // wrapping: from 0xFFFFFF00 to 0x00000100 gives 512.
  if (Now() - m_lastMoveTime > kDelay)
  {
    m_lastMoveTime = 0;
    m_due = true;
    if (CInterfManager* manager = CInterfManager::Find())
      manager->RequestPresent();
  }
}

void CToolTip::OnMouseMove(const POINT& point)
{
  // Only a changed point restarts the rest, so repeated reports of the same position do not hold
  // the tooltip back. The first call has nothing to compare with and just stores its point.
  if (m_haveMovePoint && !SamePoint(point, m_movePoint))
    m_lastMoveTime = Now();
  m_haveMovePoint = true;
  m_movePoint = point;
}

void CToolTip::OnMouseButton(const POINT& point)
{
  // Only a press that finds the tooltip due suppresses it; Draw lifts that when the pointer is
  // over another control.
  if (m_due)
  {
    m_due = false;
    m_suppressed = true;
  }
  if (m_haveButtonPoint && !SamePoint(point, m_buttonPoint))
    m_lastMoveTime = Now();
  m_haveButtonPoint = true;
  m_buttonPoint = point;
}

std::string CToolTip::FitText(const CFontHandle& font, const char* text, SIZE& size)
{
  char work[kWorkBuffer];
  // Text beyond 255 bytes is dropped before measuring.
  std::strncpy(work, text ? text : "", kWorkBuffer - 1);
  work[kWorkBuffer - 1] = 0;
  std::size_t length = std::strlen(work);
  SIZE measured;
  font.MeasureString(measured, work, static_cast<int>(length));
  while (length > 0 && measured.cx + kFrame > kMaxWidth)
  {
    // Each round drops one byte and writes the dots over the last three: "abcdefgh" becomes
    // "abcd...", then "abc...". If "..." alone is still too wide, the text ends up empty, which
    // also ends the loop.
    if (length >= 4)
    {
      --length;
      std::memcpy(work + length - 3, "...", 3);
    }
    else
    {
      length = 0;
    }
    work[length] = 0;
    font.MeasureString(measured, work, static_cast<int>(length));
  }
  size.cx = measured.cx + kFrame;
  size.cy = measured.cy + kFrame;
  return std::string(work, length);
}

POINT CToolTip::Place(std::int32_t placement, POINT trigger, SIZE size)
{
  if (placement < 0 || placement > 8)
    return trigger;
  // Placement 5 is column 2, row 1: for a 60 x 20 tooltip around (100, 100) it gives (104, 90),
  // right of the point and centred on its height. Outer columns and rows keep 4 pixels away.
  const std::int32_t column = placement % 3;
  const std::int32_t row = placement / 3;
  const std::int32_t xs[3] = {trigger.x - size.cx - 4, trigger.x - size.cx / 2, trigger.x + 4};
  const std::int32_t ys[3] = {trigger.y - size.cy - 4, trigger.y - size.cy / 2, trigger.y + 4};
  return POINT{xs[column], ys[row]};
}

bool CToolTip::Render(const std::string& text, SIZE size)
{
  // The picture is reused while it is big enough, so it can be larger than the tooltip. Drawing
  // therefore goes by size for the extent and by the picture's pitch for the rows.
  if (!m_image || m_image->GetSize()->width < size.cx || m_image->GetSize()->height < size.cy)
    m_image.reset(CreateDisplayMemory(size.cx, size.cy));
  CDisplayLock lock;
  if (!m_image || !lock.Lock(m_image.get()))
    return false;
  const std::uint8_t background = static_cast<std::uint8_t>(m_display->GetNearestColor(m_background));
  const std::uint8_t ink = static_cast<std::uint8_t>(m_display->GetNearestColor(m_textColour));
  const IDisplay::SSize buffer{m_image->GetPitch(), m_image->GetSize()->height};
  // The fill and the frame take the last pixel itself, 59 and 19 for a 60 x 20 tooltip, while the
  // text rectangle below ends at the full size.
  const RECT inclusive{0, 0, size.cx - 1, size.cy - 1};
  FillRectRows(lock.GetPixels(), buffer, inclusive, background);
  DrawFrameRect(lock.GetPixels(), buffer, inclusive, ink);
  POINT end;
  m_font.DrawText(end, lock.GetPixels(), m_image->GetPitch(), RECT{0, 0, size.cx, size.cy}, CFont::kCentre,
                  false, ink, text.c_str());
  return true;
}

void CToolTip::Show(IDisplay* display, const CInterfToolTip& toolTip, CInterface* top)
{
  SIZE size;
  const std::string text = FitText(m_font, toolTip.GetText(), size);
  if (!Render(text, size))
    return;
  POINT position = Place(toolTip.GetPlacement(), m_trigger, size);
  const RECT& area = top->GetRect();
  // Capping the extent at the area's keeps the shifts below from pushing the tooltip past the left
  // or top edge. In an area from 0 to 640, a 60 wide tooltip at 610 moves to 580.
  const std::int32_t width = std::min(size.cx, area.right - area.left);
  const std::int32_t height = std::min(size.cy, area.bottom - area.top);
  position.x = std::max(position.x, area.left);
  position.y = std::max(position.y, area.top);
  if (position.x + width > area.right)
    position.x = area.right - width;
  if (position.y + height > area.bottom)
    position.y = area.bottom - height;

  // The tooltip never reaches beyond the display.
  const IDisplay::SSize screen = *display->GetSize();
  size.cx = std::min(size.cx, screen.width - position.x);
  size.cy = std::min(size.cy, screen.height - position.y);
  // On a failed save m_drawn stays unset, so Draw reports no area and Erase has nothing to
  // restore.
  if (size.cx <= 0 || size.cy <= 0 || !m_saved.Save(display, position, IDisplay::SSize{size.cx, size.cy}))
    return;
  CDisplayLock target;
  CDisplayLock image;
  if (target.Lock(display) && image.Lock(m_image.get()))
    BlitSurface(target.GetPixels(), display->GetPitch(), position.x, position.y, image.GetPixels(),
                m_image->GetPitch(), 0, 0, size.cx, size.cy);
  m_position = position;
  m_size = size;
  m_drawn = true;
}

void CToolTip::Draw(IDisplay* display, RECT& result)
{
  result = RECT{};
  CInterfManager* manager = CInterfManager::Find();
  CInterface* top = manager ? manager->GetTopInterface() : nullptr;
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!m_enabled || !m_font.IsValid() || !top || !shell || !display || !m_display)
    return;
  const POINT mouse = shell->GetCursorPos();
  CInterface* under = top->GetChildAt(mouse);
  if (!under)
    return;
  // The pointer is only compared, never followed, so it may name a control that no longer exists.
  // The trigger stays where the mouse was first seen over the control, so the tooltip does not
  // follow later moves.
  if (under != m_lastHovered)
  {
    m_lastHovered = under;
    m_trigger = mouse;
    m_suppressed = false;
  }
  if (m_suppressed)
    return;
  CInterfToolTip* toolTip = nullptr;
  under->FindToolTip(&toolTip, mouse);
  if (!toolTip || !*toolTip->GetText())
  {
    // Passing over a control without a tooltip ends the due state, so the next one waits for the
    // timer. Moving directly between two controls with tooltips keeps it, and the second shows at
    // once.
    m_due = false;
    return;
  }
  if (!m_due)
    return;
  Show(display, *toolTip, top);
  if (m_drawn)
    result = RECT{m_position.x, m_position.y, m_position.x + m_size.cx, m_position.y + m_size.cy};
}

void CToolTip::Erase(IDisplay* display, RECT& result)
{
  result = RECT{};
  if (!m_enabled || !m_drawn)
    return;
  // The area is reported only if the pixels were really put back, and before the position and size
  // are cleared.
  if (m_saved.Restore(display))
    result = RECT{m_position.x, m_position.y, m_position.x + m_size.cx, m_position.y + m_size.cy};
  m_position = POINT{};
  m_size = SIZE{};
  m_drawn = false;
}
