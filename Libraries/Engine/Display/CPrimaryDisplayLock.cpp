/*
 * Pairs BeginDraw with Invalidate and EndDraw on the display that was global at construction. The
 * destructor ends drawing still open and marks the whole screen changed.
 */
#include "Engine/Display/CPrimaryDisplayLock.h"

CPrimaryDisplayLock::CPrimaryDisplayLock() : m_display(IPrimaryDisplay::Get()) {}

CPrimaryDisplayLock::~CPrimaryDisplayLock()
{
  if (m_surface)
    End(nullptr);
}

bool CPrimaryDisplayLock::Begin()
{
  if (!m_display || m_surface)
    return false;
  m_surface = m_display->BeginDraw();
  return m_surface != nullptr;
}

bool CPrimaryDisplayLock::End(const RECT* rect)
{
  if (!m_display || !m_surface)
    return false;
  m_display->Invalidate(rect);
  m_display->EndDraw();
  m_surface = nullptr;
  return true;
}
