#pragma once

#include <cstdint>

// The system palette of a screen without a hardware palette: a grey ramp
// between the 20 fixed colours (0-9 and 246-255). Screen order.
void GetSystemPalette(uint8_t* screenEntries);

// Whether an index is one of the 20 fixed entries of the system palette.
constexpr bool IsSystemColourIndex(int index)
{
  return index < 10 || index >= 246;
}
