#include "ScreenShots.h"

#include "ScreenDump.h"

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

uint32_t LittleEndian32(const uint8_t* p)
{
  return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}
}

bool SavePicture(const std::string& path)
{
  return SavePicture(path, {});
}

bool SavePicture(const std::string& path, const std::function<void(IDisplay*)>& drawOver)
{
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  std::unique_ptr<IDisplay> snapshot(display->CreateSnapshot());
  if (drawOver && snapshot)
    drawOver(snapshot.get());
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
  ScreenPixels screen;
  const std::vector<uint8_t> bmp = ReadAll(picturePath);
  if (!ReadScreenDump(screenPath, screen) || bmp.size() < 54 + 1024)
  {
    std::fprintf(stderr, "screen dump or picture missing\n");
    return 1;
  }
  const uint32_t width = screen.width;
  const uint32_t height = screen.height;
  if (width % 640 != 0 || height * 640 != width * 480)
  {
    std::fprintf(stderr, "unexpected screen dump: %ux%u\n", width, height);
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
      const uint8_t* rgb = &screen.rgb[(std::size_t{y} * width + x) * 3];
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
