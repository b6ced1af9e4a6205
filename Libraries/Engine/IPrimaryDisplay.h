#pragma once

#include "Base/SmartPtr.h"

#include <cstdint>

// The screen as the rest of the program sees it: one global display that
// owns the screen palette. Palettes are 256 entries in screen order (red,
// green, blue, flags).
class IPrimaryDisplay
{
public:
  virtual ~IPrimaryDisplay() = default;

  // Replaces the screen palette and shows it.
  virtual void SetPalette(const uint8_t* screenEntries) = 0;
  // Copies the screen palette into entries (1024 bytes) when not null; the
  // handle, when asked for, is the platform palette or null. Answers 0.
  virtual int GetPalette(uint8_t* screenEntries, void** handle) = 0;
  // The palette index nearest to a colour given as 0x00BBGGRR.
  virtual int GetNearestColor(uint32_t colour) = 0;

  // The global display, empty when none was made.
  static SmartPtr<IPrimaryDisplay> Get();
  // Holds the display as the global one (empty releases it).
  static void SetGlobal(SmartPtr<IPrimaryDisplay> display);
};
