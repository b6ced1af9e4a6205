#include "Interface/Controls/CTextBoxInterf.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Text/CFormattedText.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Controls/FillRectRows.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CTextBoxRClickHandler.h"

#include <cstdio>

CTextBoxInterf::CTextBoxInterf(CInterface* parent, const RECT& rect) : CInterface(parent, rect) {}

CTextBoxInterf::~CTextBoxInterf() = default;

void CTextBoxInterf::SetText(const char* text)
{
  if (!text)
    return;
  m_text = text;
  m_end = POINT{-1, -1};
}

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

std::string CTextBoxInterf::BuildPrefix() const
{
  char colour[32];
  std::snprintf(colour, sizeof colour, "\\c%03d;%03d;%03d;", static_cast<int>(m_colour & 0xFF),
                static_cast<int>((m_colour >> 8) & 0xFF), static_cast<int>((m_colour >> 16) & 0xFF));
  std::string prefix = colour;
  prefix += m_hAlign == 1 ? "\\hC;" : m_hAlign == 3 ? "\\hR;" : "\\hL;";
  prefix += m_vAlign == 1 ? "\\vC;" : m_vAlign == 2 ? "\\vB;" : "\\vT;";
  prefix += "\\f";
  prefix += m_font.IsValid() ? m_font.GetName() : "";
  prefix += ";";
  return prefix;
}

void CTextBoxInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  const RECT& rect = GetRect();
  if (m_erase)
    m_erase->EraseBg(display, POINT{0, 0}, rect);
  {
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
        const std::string full = BuildPrefix() + text;
        renderer->Draw(m_end, lock.GetPixels(), display->GetPitch(), rect, full.c_str(), false);
      }
      else if (m_font.IsValid() && !*text)
      {
        m_end = POINT{rect.left, rect.top + m_font.GetLineHeight()};
      }
    }
  }
  CInterface::Draw(display);
}

int CTextBoxInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (CInterface::OnMouseButton(message, point))
    return 1;
  if (!HitTest(point))
    return 0;
  if ((message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) && m_rightClick)
  {
    m_rightClick->OnRClick(message, m_rightClickName.c_str());
    return 1;
  }
  return 0;
}
