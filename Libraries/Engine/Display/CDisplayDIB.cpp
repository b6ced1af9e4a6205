/*
 * Lends out the pixels of an owned DIB, one lock at a time.
 */
#include "Engine/Display/CDisplayDIB.h"

CDisplayDIB::CDisplayDIB(const uint8_t* screenEntries, int32_t width, int32_t height) : m_dib(new CDIBSurface)
{
  CPalette palette(screenEntries);
  m_dib->Create(width, height, &palette, false);
  // Read back from the DIB, since Create refuses a size such as 0 x 50 and the 16 x 16 bitmap
  // stays.
  m_size = {m_dib->GetWidth(), m_dib->GetHeight()};
}

HRESULT CDisplayDIB::Lock(uint8_t** pixels)
{
  if (!m_dib || !m_dib->GetBits() || m_locked)
  {
    return E_FAIL;
  }
  m_locked = m_dib->GetBits();
  *pixels = m_locked;
  return S_OK;
}

HRESULT CDisplayDIB::Unlock()
{
  if (!m_locked)
  {
    return E_FAIL;
  }
  m_locked = nullptr;
  return S_OK;
}

int32_t CDisplayDIB::GetPitch()
{
  return m_dib->GetPitch();
}
