#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"

class CDirectDraw;

// The drawing surface of the page-flipping display: the back surface of the
// display state, its size and pitch read once when made.
class CDisplayDDrawInternal : public IDisplay
{
public:
  explicit CDisplayDDrawInternal(SmartPtr<CDirectDraw> state);

  // E_FAIL when locked already or when the state has no back surface.
  HRESULT Lock(uint8_t** pixels) override;
  HRESULT Unlock() override;
  int32_t GetPitch() override { return m_pitch; }
  const SSize* GetSize() override { return &m_size; }

private:
  SmartPtr<CDirectDraw> m_state;
  int32_t m_pitch = 0;
  SSize m_size;
  bool m_locked = false;
};
