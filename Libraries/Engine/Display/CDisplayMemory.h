#pragma once

#include "Engine/Display/IDisplay.h"

#include <vector>

// A surface over a zero-filled memory block: the pitch is the width and the
// allocated rows the height, each rounded up to a multiple of 4.
class CDisplayMemory : public IDisplay
{
public:
  CDisplayMemory(int32_t width, int32_t height);

  HRESULT Lock(uint8_t** pixels) override;
  HRESULT Unlock() override;
  int32_t GetPitch() override { return m_pitch; }
  const SSize* GetSize() override { return &m_size; }
  int32_t GetRowsAllocated() const { return m_rows; }

private:
  std::vector<uint8_t> m_pixels;
  int32_t m_pitch = 0;
  int32_t m_rows = 0;
  SSize m_size;
  bool m_locked = false;
};
