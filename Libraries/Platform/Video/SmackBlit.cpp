#include "Platform/Video/SmackBlit.h"

#include <cstring>

struct SSmackBlit
{
  uint32_t flags = 0;
};

namespace
{
uint8_t* At(void* pixels, uint32_t pitch, uint32_t x, uint32_t y)
{
  return static_cast<uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch + x;
}

const uint8_t* At(const void* pixels, uint32_t pitch, uint32_t x, uint32_t y)
{
  return static_cast<const uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch + x;
}
}

HSMACKBLIT SmackBlitOpen(uint32_t flags)
{
  if ((flags & 1) == 0)
  {
    return nullptr;
  }
  return new SSmackBlit{flags};
}

void SmackBlitClose(HSMACKBLIT blit)
{
  delete blit;
}

void SmackBlit(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t destX, uint32_t destY,
               const void* source, uint32_t sourcePitch, uint32_t sourceX, uint32_t sourceY, uint32_t width,
               uint32_t height)
{
  if (!blit || width == 0)
  {
    return;
  }
  for (uint32_t row = 0; row < height; ++row)
  {
    std::memmove(At(dest, destPitch, destX, destY + row), At(source, sourcePitch, sourceX, sourceY + row),
                 width);
  }
}

void SmackBlitTrans(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t destX, uint32_t destY,
                    const void* source, uint32_t sourcePitch, uint32_t sourceX, uint32_t sourceY,
                    uint32_t width, uint32_t height, uint32_t transparent)
{
  if (!blit)
  {
    return;
  }
  const auto key = static_cast<uint8_t>(transparent);
  for (uint32_t row = 0; row < height; ++row)
  {
    uint8_t* out = At(dest, destPitch, destX, destY + row);
    const uint8_t* in = At(source, sourcePitch, sourceX, sourceY + row);
    for (uint32_t i = 0; i < width; ++i)
    {
      out[i] = in[i] == key ? out[i] : in[i];
    }
  }
}

void SmackBlitClear(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t x, uint32_t y, uint32_t width,
                    uint32_t height, int32_t colour)
{
  if (!blit || width == 0)
  {
    return;
  }
  for (uint32_t row = 0; row < height; ++row)
  {
    std::memset(At(dest, destPitch, x, y + row), static_cast<uint8_t>(colour), width);
  }
}
