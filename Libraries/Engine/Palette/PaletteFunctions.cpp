#include "Engine/Palette/PaletteFunctions.h"

#include "Engine/Palette/CPalette.h"

#include <cstring>

void ConvertPaletteOrder(uint8_t* out, const uint8_t* in)
{
  for (int i = 0; i < CPalette::kBytes; i += 4)
  {
    uint8_t first = in[i];
    out[i] = in[i + 2];
    out[i + 1] = in[i + 1];
    out[i + 2] = first;
    out[i + 3] = 0;
  }
}

void BuildRemapTable(uint8_t out[256], const uint8_t* paletteA, const uint8_t* paletteB)
{
  std::memset(out, 0, 256);
  CPalette palette(paletteA);
  for (int i = 0; i < CPalette::kEntries; ++i)
  {
    const uint8_t* entry = paletteB + i * 4;
    out[i] = static_cast<uint8_t>(palette.NearestIndex(entry[0], entry[1], entry[2]));
  }
}

void BuildGreyPalette(uint8_t* out, const uint8_t* in)
{
  for (int i = 0; i < CPalette::kBytes; i += 4)
  {
    auto grey = static_cast<uint8_t>((in[i] + in[i + 1] + in[i + 2]) / 3);
    out[i] = grey;
    out[i + 1] = grey;
    out[i + 2] = grey;
    out[i + 3] = 0;
  }
}

void BuildFadedPalette(uint8_t* out, const uint8_t* in, const uint8_t targetBgr[3], unsigned step,
                       unsigned steps)
{
  // No steps at all leaves the colours where they are.
  const double a = steps == 0 ? 0 : step;
  const double b = steps == 0 ? 1 : steps;
  for (int i = 0; i < CPalette::kBytes; i += 4)
  {
    double red = in[i];
    double green = in[i + 1];
    double blue = in[i + 2];
    float q = static_cast<float>((blue - targetBgr[0]) / b);
    out[i] = static_cast<uint8_t>(static_cast<int>(red - a * (red - targetBgr[2]) / b));
    out[i + 1] = static_cast<uint8_t>(static_cast<int>(green - a * (green - targetBgr[1]) / b));
    out[i + 2] = static_cast<uint8_t>(static_cast<int>(blue - a * static_cast<double>(q)));
    out[i + 3] = 0;
  }
}
