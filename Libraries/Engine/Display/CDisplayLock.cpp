/*
 * Pairs a surface's Lock with one Unlock, made by hand or by the destructor.
 */
#include "Engine/Display/CDisplayLock.h"

#include "Engine/Display/IDisplay.h"

CDisplayLock::~CDisplayLock()
{
  // Pixels are set only by a successful lock, so a failed one is not unlocked here.
  if (m_pixels)
  {
    Unlock();
  }
}

bool CDisplayLock::Lock(IDisplay* display)
{
  if (m_display || m_pixels || !display)
  {
    return false;
  }
  m_display = display;
  uint8_t* pixels = nullptr;
  if (display->Lock(&pixels) != S_OK || !pixels)
  {
    return false;
  }
  m_pixels = pixels;
  return true;
}

bool CDisplayLock::Unlock()
{
  if (!m_pixels)
  {
    return false;
  }
  bool unlocked = m_display->Unlock() == S_OK;
  m_display = nullptr;
  m_pixels = nullptr;
  return unlocked;
}
