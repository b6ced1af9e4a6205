/*
 * Draws one text in a rectangle with a chosen font, colour and alignment over a filled or
 * handler-painted background. The setters store their values, and Draw turns them into a markup
 * prefix that it puts before the text for the renderer. SetText also asks for a redraw when the
 * text differs and forgets the end point, which the next Draw with a valid font can set again.
 * Right clicks inside the box go to an optional handler together with a stored name.
 */
#include "Interface/Controls/CTextBoxInterf.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Text/CFormattedText.h"
#include "Engine/Text/CFormattedTextPrefix.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Controls/FillRectRows.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CTextBoxRClickHandler.h"

CTextBoxInterf::CTextBoxInterf(CInterface* parent, const RECT& rect) : CInterface(parent, rect) {}

CTextBoxInterf::~CTextBoxInterf() = default;

void CTextBoxInterf::SetText(const char* text)
{
  if (!text)
    return;
  // Compared before the assignment, which would otherwise hide the difference.
  const bool changed = m_text != text;
  m_text = text;
  m_end = POINT{-1, -1};
  // A shown box shows its new text at once; the screen need not repaint.
  if (changed)
    Invalidate();
}

// With markup off, a\b becomes a\\b, so the renderer shows the backslash instead of reading it as
// markup. The pointer refers to a member string and holds until the text changes or this is called
// again.
const char* CTextBoxInterf::GetDisplayText()
{
  if (m_markup)
    return m_text.c_str();
  m_displayText.clear();
  for (const char c : m_text)
  {
    m_displayText += c;
    if (c == '\\')
      m_displayText += c;
  }
  return m_displayText.c_str();
}

// Takes ownership; null brings back the plain fill with the background colour.
void CTextBoxInterf::SetEraseBgHandler(CEraseBgHandler* handler)
{
  m_erase.reset(handler);
}

void CTextBoxInterf::SetRClickHandler(CTextBoxRClickHandler* handler, const char* name)
{
  m_rightClickName = name ? name : "";
  m_rightClick.reset(handler);
}

void CTextBoxInterf::SetHAlign(std::int32_t align)
{
  if (align == 0 || align == 1 || align == 3)
    m_hAlign = align;
}

void CTextBoxInterf::SetVAlign(std::int32_t align)
{
  if (align >= 0 && align <= 2)
    m_vAlign = align;
}

// The box's alignments in the prefix's terms: horizontal 0 left, 1 centre,
// 3 right become the groups 0, 2 and 1; vertical 0 top, 1 centre, 2 bottom
// become 0, 2 and 1.
std::string CTextBoxInterf::BuildPrefix() const
{
  const int group = m_hAlign == 1 ? 2 : m_hAlign == 3 ? 1 : 0;
  const int vertical = m_vAlign == 1 ? 2 : m_vAlign == 2 ? 1 : 0;
  // The colour's low byte goes first: 0xFF8000 is passed as 0, 128, 255. Without a valid font the
  // name is left empty.
  const CFormattedTextPrefix prefix(
      static_cast<int>(m_colour & 0xFF), static_cast<int>((m_colour >> 8) & 0xFF),
      static_cast<int>((m_colour >> 16) & 0xFF), group, vertical, m_font.IsValid() ? m_font.GetName() : "");
  return prefix.GetText();
}

void CTextBoxInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  const RECT& rect = GetRect();
  // The handler gets the display itself, so it runs before the lock is taken; the plain fill
  // writes to the locked pixels instead.
  if (m_erase)
    m_erase->EraseBg(display, POINT{0, 0}, rect);
  {
    // Held in its own block so that the lock ends before the base draws.
    CDisplayLock lock;
    if (lock.Lock(display))
    {
      if (!m_erase)
        FillRectRows(lock.GetPixels(), IDisplay::SSize{display->GetPitch(), display->GetSize()->height}, rect,
                     NearestScreenIndex(m_background));
      // Without a font there is nothing to lay the text out with.
      const char* text = GetDisplayText();
      SmartPtr<CFormattedText> renderer = CFormattedText::Get();
      if (m_font.IsValid() && *text && renderer)
      {
        // Joined after GetDisplayText, so turning markup off does not affect the prefix's own
        // markup.
        const std::string full = BuildPrefix() + text;
        renderer->Draw(m_end, lock.GetPixels(), display->GetPitch(), rect, full.c_str(), false);
      }
      else if (m_font.IsValid() && !*text)
      {
        // An empty text still gets an end point, one line below the top: a top of 10 and lines of
        // 12 give 22.
        m_end = POINT{rect.left, rect.top + m_font.GetLineHeight()};
      }
    }
  }
  CInterface::Draw(display);
}

int CTextBoxInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The base is asked first, and a click it takes does not reach the right-click handler.
  if (CInterface::OnMouseButton(message, point))
    return 1;
  if (!HitTest(point))
    return 0;
  // Press and release are both reported; the handler tells them apart by the message.
  if ((message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) && m_rightClick)
  {
    m_rightClick->OnRClick(message, m_rightClickName.c_str());
    return 1;
  }
  return 0;
}
