#pragma once

#include "Platform/Com/IUnknown.h"

#include <cstdint>

// An 8-bit drawing surface. Lock hands out the first pixel; the distance
// between row starts is the pitch. Results are 0 or E_FAIL.
class IDisplay
{
public:
  // Width then height.
  struct SSize
  {
    int32_t width = 0;
    int32_t height = 0;
  };

  virtual ~IDisplay() = default;
  // E_FAIL when already locked.
  virtual HRESULT Lock(uint8_t** pixels) = 0;
  // E_FAIL when not locked.
  virtual HRESULT Unlock() = 0;
  virtual int32_t GetPitch() = 0;
  virtual const SSize* GetSize() = 0;
};
