/*
 * Draws the position of the cell under the mouse as an add-on of the primary display. TextAt
 * decides whether there is a text, Draw saves the background and paints over it, and Erase puts
 * the background back. m_drawn links the two, so Erase does nothing unless a Draw has saved
 * pixels.
 */
#include "Terramaker/MapView/CIsoPosDisplay.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/Views/CIsoInterface.h"

#include <cstdio>
#include <string>

namespace terramaker
{
namespace
{
constexpr std::uint8_t kPosColour = 255;
}

CIsoPosDisplay::CIsoPosDisplay(CIsoInterface* map, const RECT& rect)
    : m_display(IPrimaryDisplay::Get()), m_map(map), m_rect(rect)
{
  if (m_display)
  {
    AddPrimaryAddOn(this, kDrawOrder);
  }
}

CIsoPosDisplay::~CIsoPosDisplay()
{
  // m_display is null when there was no display at construction, and then nothing was registered.
  if (m_display)
  {
    RemovePrimaryAddOn(m_display.Get(), this);
  }
}

std::string CIsoPosDisplay::TextAt(const POINT& point) const
{
  SIsoCell cell;
  if (!m_enabled || m_map == nullptr || !m_map->IsActive() || !m_map->HitTest(point) ||
      !m_map->ScreenToCell(cell, point))
  {
    return {};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%03d:%03d", cell.x, cell.y);
  return text;
}

bool CIsoPosDisplay::DrawText(IDisplay* surface, const POINT& point) const
{
  const std::string text = surface != nullptr ? TextAt(point) : std::string();
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  const CFont* font = fonts ? fonts->GetNormal().GetFont() : nullptr;
  CDisplayLock lock;
  // The lock comes last, so the surface is locked only when there is a text and a font. A null
  // surface has already given an empty text.
  if (text.empty() || font == nullptr || !lock.Lock(surface))
  {
    return false;
  }
  POINT end{0, 0};
  font->DrawText(end, lock.GetPixels(), surface->GetPitch(), m_rect, CFont::kSingleTop | CFont::kCentre, true,
                 kPosColour, text.c_str());
  return true;
}

void CIsoPosDisplay::Draw(IDisplay* surface, RECT& touched)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  // Save must run before the text is painted, or Erase would bring the text back. As the last
  // condition it is skipped when there is nothing to show.
  if (!shell || surface == nullptr || TextAt(shell->GetCursorPos()).empty() ||
      !m_saved.Save(surface, POINT{m_rect.left, m_rect.top},
                    IDisplay::SSize{m_rect.right - m_rect.left, m_rect.bottom - m_rect.top}))
  {
    return;
  }
  m_drawn = true;
  DrawText(surface, shell->GetCursorPos());
  touched = m_rect;
}

void CIsoPosDisplay::Erase(IDisplay* surface, RECT& touched)
{
  if (!m_drawn)
  {
    return;
  }
  m_saved.Restore(surface);
  m_drawn = false;
  touched = m_rect;
}
}
