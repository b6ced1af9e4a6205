/*
 * Hands out the display state's back surface as an IDisplay, with a lock flag of its own beside
 * the state's.
 */
#include "Engine/Display/CDisplayDDrawInternal.h"

#include "Engine/Display/CDirectDraw.h"

#include <utility>

CDisplayDDrawInternal::CDisplayDDrawInternal(SmartPtr<CDirectDraw> state) : m_state(std::move(state))
{
  if (m_state && m_state->HasSurfaces())
  {
    m_pitch = m_state->GetWidth();
    m_size.width = m_state->GetWidth();
    m_size.height = m_state->GetHeight();
  }
}

HRESULT CDisplayDDrawInternal::Lock(uint8_t** pixels)
{
  if (m_locked || !m_state || m_state->LockBack(pixels) != 0)
    return E_FAIL;
  m_locked = true;
  return 0;
}

HRESULT CDisplayDDrawInternal::Unlock()
{
  // m_locked is set only after m_state was found non-null, so no null test is needed.
  if (!m_locked || m_state->UnlockBack() != 0)
    return E_FAIL;
  m_locked = false;
  return 0;
}
