/*
 * Turns an xwd file into rows of red, green and blue bytes. The header's big-endian fields give
 * the layout, which is checked against the file's size before pixels are read; each pixel is then
 * put together in the dump's byte order and split by the three colour masks.
 */
#include "ScreenDump.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace zvtest
{
namespace
{
uint32_t BigEndian32(const uint8_t* p)
{
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The value of the mask's bits, shifted down.
uint8_t Channel(uint32_t pixel, uint32_t mask)
{
  // Mask 0xFF00 on pixel 0x123456 leaves 0x3400, and eight shifts bring it to 0x34. A zero mask
  // gives 0, and the test on it keeps the loop from running forever.
  uint32_t value = pixel & mask;
  while (mask && !(mask & 1))
  {
    mask >>= 1;
    value >>= 1;
  }
  return static_cast<uint8_t>(value);
}
}

bool ReadScreenDump(const std::string& path, ScreenPixels& pixels)
{
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> xwd(std::istreambuf_iterator<char>(in), {});
  if (xwd.size() < 100)
  {
    std::fprintf(stderr, "screen dump %s missing\n", path.c_str());
    return false;
  }
  const uint32_t headerSize = BigEndian32(&xwd[0]);
  const uint32_t width = BigEndian32(&xwd[16]);
  const uint32_t height = BigEndian32(&xwd[20]);
  const uint32_t byteOrder = BigEndian32(&xwd[28]);
  const uint32_t bitsPerPixel = BigEndian32(&xwd[44]);
  const uint32_t bytesPerLine = BigEndian32(&xwd[48]);
  const uint32_t masks[3] = {BigEndian32(&xwd[56]), BigEndian32(&xwd[60]), BigEndian32(&xwd[64])};
  const uint32_t colours = BigEndian32(&xwd[76]);
  // The pixels follow the header and a colour table of 12 bytes an entry: a header of 107 bytes
  // with 256 colours puts them at 3179.
  const std::size_t data = std::size_t{headerSize} + std::size_t{colours} * 12;
  const uint32_t bytes = bitsPerPixel / 8;
  // A line may be longer than its pixels, so rows are stepped by bytesPerLine and not by width.
  if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0 ||
      bytesPerLine < width * bytes || xwd.size() < data + std::size_t{bytesPerLine} * height)
  {
    std::fprintf(stderr, "unexpected screen dump: %ux%u, %u bits\n", width, height, bitsPerPixel);
    return false;
  }
  pixels.width = width;
  pixels.height = height;
  pixels.rgb.resize(std::size_t{width} * height * 3);
  uint8_t* to = pixels.rgb.data();
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
    {
      const uint8_t* p = &xwd[data + std::size_t{y} * bytesPerLine + std::size_t{x} * bytes];
      uint32_t pixel = 0;
      // With byte order 0 the bytes 56 34 12 make 0x123456; otherwise 12 34 56 does.
      for (uint32_t b = 0; b < bytes; ++b)
        pixel |= uint32_t{p[byteOrder == 0 ? b : bytes - 1 - b]} << (8 * b);
      for (int c = 0; c < 3; ++c)
        *to++ = Channel(pixel, masks[c]);
    }
  return true;
}
}
