/*
 * Ties the life of a shared font to the handles that refer to it. A copy adds a use to the font's
 * entry in the list, while assigning over a handle or destroying it drops one. OpenFont wraps a
 * font whose use the list has already counted. The measuring and drawing calls go on to the font
 * when the handle is valid and otherwise leave zeros or defaults.
 */
#include "Engine/Text/CFontHandle.h"

#include "Engine/Text/CFont.h"
#include "Engine/Text/CFontList.h"

CFontHandle::CFontHandle() : m_list(CFontList::GetGlobal()) {}

CFontHandle::CFontHandle(CFont* font, const SmartPtr<CFontList>& list) : m_font(font), m_list(list) {}

CFontHandle::CFontHandle(const CFontHandle& other) : m_font(other.m_font), m_list(other.m_list)
{
  if (m_font && m_list)
  {
    m_list->AddUse(m_font);
  }
}

CFontHandle& CFontHandle::operator=(const CFontHandle& other)
{
  // Without this exit, dropping the only use would free the font before AddUse could count it
  // again.
  if (this == &other)
  {
    return *this;
  }
  // If both handles share a font, the use held by other keeps it loaded between this drop and the
  // later add.
  if (m_font && m_list)
  {
    m_list->DropUse(m_font);
  }
  m_font = other.m_font;
  m_list = other.m_list;
  if (m_font && m_list)
  {
    m_list->AddUse(m_font);
  }
  return *this;
}

CFontHandle::~CFontHandle()
{
  if (m_font && m_list)
  {
    // m_list is destroyed after this body, so the list still exists here even when this handle
    // holds its last reference.
    m_list->DropUse(m_font);
  }
}

bool CFontHandle::IsValid() const
{
  return m_font && m_list;
}

int CFontHandle::GetLineHeight() const
{
  return IsValid() ? m_font->GetLineHeight() : 0;
}

int CFontHandle::GetAscent() const
{
  return IsValid() ? m_font->GetAscent() : 0;
}

int CFontHandle::GetDescent() const
{
  return IsValid() ? m_font->GetDescent() : 0;
}

const char* CFontHandle::GetName() const
{
  return IsValid() ? m_font->GetName() : "";
}

void CFontHandle::MeasureString(SIZE& result, const char* text, int count) const
{
  result = SIZE{};
  if (IsValid())
  {
    m_font->MeasureString(result, text, count);
  }
}

void CFontHandle::DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags,
                           bool wholeLines, uint8_t colour, const char* text) const
{
  result = POINT{rect.left, rect.top};
  if (IsValid())
  {
    m_font->DrawText(result, pixels, pitch, rect, flags, wholeLines, colour, text);
  }
}

void CFontHandle::DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags,
                           bool wholeLines, uint8_t colour, const ky_string& text) const
{
  DrawText(result, pixels, pitch, rect, flags, wholeLines, colour, text.c_str());
}

void CFontHandle::MeasureText(SIZE& result, RECT& rect, int flags, const char* text) const
{
  result = SIZE{};
  if (IsValid())
  {
    m_font->MeasureText(result, rect, flags, text);
  }
}

CFontHandle OpenFont(const char* path)
{
  SmartPtr<CFontList> list = CFontList::GetGlobal();
  CFont* font = list->LoadOrShare(path);
  return font ? CFontHandle(font, list) : CFontHandle();
}
