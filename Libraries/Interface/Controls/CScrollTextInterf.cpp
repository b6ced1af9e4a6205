/*
 * Shows a long text through a fixed window by rendering it once into an off-screen surface and
 * copying the visible rows from there. SetText drops the old surface, returns to the top and calls
 * Render, which builds the new surface and disables the buttons if the text fits. The attached
 * buttons call the line and page methods, which change the offset through Scroll; Draw then uses
 * that offset as the first source row. Font and colours are read during Render, so they must be
 * set before SetText to affect that text.
 */
#include "Interface/Controls/CScrollTextInterf.h"

#include "Base/RectHelpers.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
#include "Engine/Text/CFormattedText.h"
#include "Engine/Text/CFormattedTextPrefix.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Platform/Input/VirtualKeys.h"

#include <algorithm>

namespace
{
// What a button kind brings to an attached button: its state while the text is at the top, its hot
// key and the method a click calls.
struct SKindInfo
{
  InterfaceState initial;
  std::int32_t hotKey;
  void (CScrollTextInterf::*step)();
};

// Indexed by ButtonKind, so the rows must keep the enum's order. The upward kinds start disabled
// because a new text stands at its top.
const SKindInfo kKinds[4] = {
    {IS_DISABLED, VK_UP, &CScrollTextInterf::LineUp},
    {IS_NORMAL, VK_DOWN, &CScrollTextInterf::LineDown},
    {IS_DISABLED, VK_PRIOR, &CScrollTextInterf::PageUp},
    {IS_NORMAL, VK_NEXT, &CScrollTextInterf::PageDown},
};

std::int32_t Height(const RECT& rect)
{
  return rect.bottom - rect.top;
}
}

// The text rectangle is copied now, since attaching buttons later grows the control's own
// rectangle but must not widen the text.
CScrollTextInterf::CScrollTextInterf(CInterface* parent, const RECT& textRect)
    : CInterface(parent, textRect), m_textRect(GetRect())
{
}

CScrollTextInterf::~CScrollTextInterf() = default;

void CScrollTextInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  m_erase.reset(handler);
}

// Buttons are remembered by child index, not by pointer. The kind is not checked here and must be
// 0 to 3; a kind without a button gives null, which SetButtonState skips.
CButtonInterf* CScrollTextInterf::GetButton(std::int32_t kind)
{
  if (!m_buttons[kind])
    return nullptr;
  return dynamic_cast<CButtonInterf*>(GetChild(*m_buttons[kind]));
}

void CScrollTextInterf::SetButtonState(std::int32_t kind, InterfaceState state)
{
  if (CButtonInterf* button = GetButton(kind))
    button->SetState(state);
}

bool CScrollTextInterf::AttachScrollButton(CButtonInterf* button, std::int32_t kind)
{
  if (!button || kind < 0 || kind > 3)
    return false;
  // Grows the control's area to take in the button; m_textRect stays as it was.
  RECT grown;
  UnionRect(grown, GetRect(), button->GetRect());
  SetRect(grown);
  button->SetState(kKinds[kind].initial);
  // One button per kind: an earlier one is removed from the children before its stored index is
  // overwritten.
  if (m_buttons[kind])
    DeleteChild(*m_buttons[kind]);
  button->SetClickHandler(new CButtonIntHandlerTempl<CScrollTextInterf>(this, kKinds[kind].step));
  button->SetHotKey(kKinds[kind].hotKey);
  std::int32_t index = -1;
  AddChildWithIndex(index, button);
  m_buttons[kind] = index;
  button->SetParent(this);
  return true;
}

void CScrollTextInterf::SetText(const char* text)
{
  // Cleared before rendering, so that when Render gives up early no old text is left for Draw or
  // Scroll to use.
  m_surface.reset();
  m_offset = 0;
  m_lineHeight = 0;
  m_text = text ? text : "";
  // Render disables buttons but does not enable them, so the states left by the previous text are
  // reset first.
  for (std::int32_t kind = 0; kind < 4; ++kind)
    SetButtonState(kind, kKinds[kind].initial);
  Render();
}

void CScrollTextInterf::Render()
{
  // Without a font there is no line height to lay out or scroll by: the
  // control shows nothing.
  if (!m_font.IsValid() || m_font.GetLineHeight() <= 0)
  {
    for (std::int32_t kind = 0; kind < 4; ++kind)
      SetButtonState(kind, IS_DISABLED);
    return;
  }
  m_lineHeight = m_font.GetLineHeight();
  RECT needed = m_textRect;
  SIZE measured;
  m_font.MeasureText(measured, needed, 0, m_text.c_str());
  // One spare line is added, then the height is raised to at least the window's. For a window from
  // 0 to 100 and lines of 10, a measured bottom of 80 becomes 90 and then 100, which fits; 95
  // becomes 105, which scrolls.
  needed.bottom += m_lineHeight;
  needed.bottom = std::max(needed.bottom, m_textRect.bottom);
  const std::int32_t width = m_textRect.right - m_textRect.left;
  const std::int32_t height = Height(needed);
  if (height <= Height(m_textRect))
    for (std::int32_t kind = 0; kind < 4; ++kind)
      SetButtonState(kind, IS_DISABLED);
  if (width <= 0 || height <= 0)
    return;

  m_surface.reset(CreateDisplayMemory(width, height));
  CDisplayLock lock;
  if (!m_surface || !lock.Lock(m_surface.get()))
    return;
  // The index the surface is filled with is the one drawing leaves out.
  m_surfaceBackground = NearestScreenIndex(m_background);
  FillSurfaceRect(lock.GetPixels(), m_surface->GetPitch(), 0, 0, width, height, m_surfaceBackground);
  // The colour's low byte is passed first, so 0x0000FF gives 255, 0, 0. The text is laid out from
  // 0, 0 because the surface has its own coordinates, not the screen's.
  if (SmartPtr<CFormattedText> renderer = CFormattedText::Get())
  {
    // The stored colour is the colour of text that does not choose its own.
    const std::string full =
        CFormattedTextPrefix::ColourEscape(static_cast<int>(m_textColour & 0xFF),
                                           static_cast<int>((m_textColour >> 8) & 0xFF),
                                           static_cast<int>((m_textColour >> 16) & 0xFF)) +
        m_text;
    POINT end;
    renderer->Draw(end, lock.GetPixels(), m_surface->GetPitch(), RECT{0, 0, width, height}, full.c_str(),
                   true);
  }
}

void CScrollTextInterf::Draw(IDisplay* display)
{
  if (!m_surface || !display)
    return;
  if (!m_text.empty() && m_lineHeight > 0)
  {
    if (m_erase)
      m_erase->EraseBg(display, POINT{0, 0}, m_textRect);
    else
      FillDisplayRect(display, m_textRect, 0);
    // Rounded down to whole lines so that no line is cut at the bottom: a height of 105 with lines
    // of 20 shows 100 rows. The check above keeps the divisor from being zero.
    const std::int32_t visible = Height(m_textRect) / m_lineHeight * m_lineHeight;
    const IDisplay::SSize size = *display->GetSize();
    // Limited by the surface and by what remains of the display right of the text's left edge; the
    // rows are limited likewise below its top.
    const std::int32_t width = std::min(m_surface->GetSize()->width, size.width - m_textRect.left);
    const std::int32_t rows = std::min(visible, size.height - m_textRect.top);
    // Both locks must succeed before copying, and both end with this block, before the base draws
    // on the display.
    CDisplayLock target;
    CDisplayLock source;
    if (width > 0 && rows > 0 && target.Lock(display) && source.Lock(m_surface.get()))
    {
      // The index the surface was filled with, not its top-left pixel, which
      // a text's first glyph may cover.
      const int8_t background = static_cast<int8_t>(m_surfaceBackground);
      BlitSurfaceTrans(target.GetPixels(), display->GetPitch(), m_textRect.left, m_textRect.top,
                       source.GetPixels(), m_surface->GetPitch(), 0, m_offset, width, rows, background);
    }
  }
  CInterface::Draw(display);
}

void CScrollTextInterf::Scroll(std::int32_t step)
{
  if (!m_surface)
    return;
  // The largest offset that still fills the window: a surface of 250 rows and a window of 100 give
  // 150.
  const std::int32_t last = m_surface->GetSize()->height - Height(m_textRect);
  m_offset += step;
  // Moving one way makes the other way possible, so the opposite buttons are enabled first and the
  // buttons of this direction are disabled on reaching the limit. From 100, a page of 100 gives
  // 200, which is cut to 150.
  if (step > 0)
  {
    SetButtonState(kLineUp, IS_NORMAL);
    SetButtonState(kPageUp, IS_NORMAL);
    if (m_offset >= last)
    {
      m_offset = last;
      SetButtonState(kLineDown, IS_DISABLED);
      SetButtonState(kPageDown, IS_DISABLED);
    }
  }
  else
  {
    SetButtonState(kLineDown, IS_NORMAL);
    SetButtonState(kPageDown, IS_NORMAL);
    if (m_offset <= 0)
    {
      m_offset = 0;
      SetButtonState(kLineUp, IS_DISABLED);
      SetButtonState(kPageUp, IS_DISABLED);
    }
  }
  Invalidate();
}

void CScrollTextInterf::LineDown()
{
  Scroll(m_lineHeight);
}

void CScrollTextInterf::PageDown()
{
  Scroll(Height(m_textRect));
}

// A negative step takes the upward branch of Scroll, which stops at 0.
void CScrollTextInterf::LineUp()
{
  Scroll(-m_lineHeight);
}

void CScrollTextInterf::PageUp()
{
  Scroll(-Height(m_textRect));
}
