/*
 * Builds a 256-entry palette in two passes: a grey ramp over all entries, then the fixed colours
 * over both ends. The second pass must come last, or the ramp would erase them.
 */
#include "Engine/Display/SystemPalette.h"

#include <cstring>

namespace
{
// The 20 fixed colours as red, green, blue: entries 0-9, then 246-255.
constexpr uint8_t kFixedColours[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                          {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                          {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                          {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                          {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
} // namespace

void GetSystemPalette(uint8_t* screenEntries)
{
  for (int i = 0; i < 256; ++i)
  {
    uint8_t* entry = screenEntries + i * 4;
    entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(i);
    entry[3] = 0;
  }
  // Row 10 goes to entry 246, byte 984. Three bytes are copied, so the flags stay 0.
  for (int i = 0; i < 20; ++i)
    std::memcpy(screenEntries + (i < 10 ? i : 236 + i) * 4, kFixedColours[i], 3);
}
