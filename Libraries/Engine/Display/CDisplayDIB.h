#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Engine/Display/CDIBSurface.h"
#include "Engine/Display/IDisplay.h"

// A surface over a top-down DIB whose colour table comes from the palette
// entries given (screen order). A size not above 0 keeps the 16 x 16 bitmap
// the DIB starts with.
class CDisplayDIB : public IDisplay
{
public:
  CDisplayDIB(const uint8_t* screenEntries, int32_t width, int32_t height);

  HRESULT Lock(uint8_t** pixels) override;
  HRESULT Unlock() override;
  int32_t GetPitch() override;
  const SSize* GetSize() override { return &m_size; }
  CDIBSurface* GetDIB() const { return m_dib.Get(); }

private:
  OwnerPtr<CDIBSurface> m_dib;
  SSize m_size;
  uint8_t* m_locked = nullptr;
};
