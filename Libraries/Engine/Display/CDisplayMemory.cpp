/*
 * Provides a plain memory surface that allows one lock at a time.
 */
#include "Engine/Display/CDisplayMemory.h"

#include "Engine/Display/SurfaceBlits.h"

#include <algorithm>

// A 5 x 3 surface gets pitch 8 and 4 rows, 32 bytes, while m_size keeps 5 x 3. Negative sizes
// allocate nothing.
CDisplayMemory::CDisplayMemory(int32_t width, int32_t height)
    : m_pitch(RoundUpTo4(std::max(width, 0))), m_rows(RoundUpTo4(std::max(height, 0))), m_size{width, height}
{
  m_pixels.assign(static_cast<std::size_t>(m_pitch) * static_cast<std::size_t>(m_rows), 0);
}

HRESULT CDisplayMemory::Lock(uint8_t** pixels)
{
  *pixels = nullptr;
  if (m_locked)
  {
    return E_FAIL;
  }
  m_locked = true;
  *pixels = m_pixels.data();
  return S_OK;
}

HRESULT CDisplayMemory::Unlock()
{
  if (!m_locked)
  {
    return E_FAIL;
  }
  m_locked = false;
  return S_OK;
}
