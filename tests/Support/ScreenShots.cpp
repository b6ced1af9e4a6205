#include "ScreenShots.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDIB.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/IPrimaryDisplay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace zvtest
{
namespace
{
std::vector<uint8_t> ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t BigEndian32(const uint8_t* p)
{
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint32_t LittleEndian32(const uint8_t* p)
{
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}
}

bool SavePicture(const std::string& path)
{
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  auto* dib = dynamic_cast<CDisplayDIB*>(snapshot.get());
  uint8_t entries[1024];
  display->GetPalette(entries, nullptr);
  if (!dib || !dib->GetDIB()->SetColorTable(entries))
    return false;
  dib->GetDIB()->FlipRows();
  return dib->GetDIB()->SaveBMP(path.c_str());
}

int CompareScreenDump(const std::string& screenPath, const std::string& picturePath)
{
  const std::vector<uint8_t> xwd = ReadAll(screenPath);
  const std::vector<uint8_t> bmp = ReadAll(picturePath);
  if (xwd.size() < 100 || bmp.size() < 54 + 1024)
  {
    std::fprintf(stderr, "screen dump or picture missing\n");
    return 1;
  }
  const uint32_t headerSize = BigEndian32(&xwd[0]);
  const uint32_t width = BigEndian32(&xwd[16]);
  const uint32_t height = BigEndian32(&xwd[20]);
  const uint32_t byteOrder = BigEndian32(&xwd[28]);
  const uint32_t bitsPerPixel = BigEndian32(&xwd[44]);
  const uint32_t bytesPerLine = BigEndian32(&xwd[48]);
  const uint32_t masks[3] = {BigEndian32(&xwd[56]), BigEndian32(&xwd[60]), BigEndian32(&xwd[64])};
  const uint32_t colours = BigEndian32(&xwd[76]);
  const std::size_t data = std::size_t{headerSize} + std::size_t{colours} * 12;
  if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width % 640 != 0 || height * 640 != width * 480 ||
      xwd.size() < data + std::size_t{bytesPerLine} * height)
  {
    std::fprintf(stderr, "unexpected screen dump: %ux%u, %u bits\n", width, height, bitsPerPixel);
    return 1;
  }
  const uint32_t scale = width / 640;
  const uint32_t pixelOffset = LittleEndian32(&bmp[10]);
  const int32_t bmpHeight = static_cast<int32_t>(LittleEndian32(&bmp[22]));
  const uint8_t* table = &bmp[14 + LittleEndian32(&bmp[14])];
  const std::size_t bmpPitch = 640;
  if (LittleEndian32(&bmp[18]) != 640 || (bmpHeight != 480 && bmpHeight != -480) ||
      bmp.size() < pixelOffset + bmpPitch * 480)
  {
    std::fprintf(stderr, "unexpected picture\n");
    return 1;
  }
  long mismatches = 0;
  for (uint32_t y = 0; y < height; ++y)
  {
    for (uint32_t x = 0; x < width; ++x)
    {
      const uint8_t* p = &xwd[data + std::size_t{y} * bytesPerLine + x * (bitsPerPixel / 8)];
      uint32_t pixel = 0;
      for (uint32_t b = 0; b < bitsPerPixel / 8; ++b)
        pixel |= uint32_t{p[byteOrder == 0 ? b : bitsPerPixel / 8 - 1 - b]} << (8 * b);
      uint32_t rgb[3];
      for (int c = 0; c < 3; ++c)
      {
        uint32_t mask = masks[c];
        uint32_t value = pixel & mask;
        while (mask && !(mask & 1))
        {
          mask >>= 1;
          value >>= 1;
        }
        rgb[c] = value;
      }
      const uint32_t row = bmpHeight < 0 ? y / scale : 479 - y / scale;
      const uint8_t index = bmp[pixelOffset + row * bmpPitch + x / scale];
      const uint8_t* entry = table + index * 4; // blue, green, red
      if (rgb[0] != entry[2] || rgb[1] != entry[1] || rgb[2] != entry[0])
      {
        if (mismatches++ < 5)
          std::fprintf(stderr, "screen (%u, %u) shows %u,%u,%u, picture index %u is %u,%u,%u\n", x, y, rgb[0],
                       rgb[1], rgb[2], index, entry[2], entry[1], entry[0]);
      }
    }
  }
  std::printf("screen %ux%u against the picture scaled %u times: %ld pixels differ\n", width, height, scale,
              mismatches);
  return mismatches == 0 ? 0 : 1;
}

bool TakeScreenDump(const std::string& path)
{
  const std::string command = "xwd -root -silent > '" + path + "'";
  return std::system(command.c_str()) == 0;
}
}
