#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The X screen dumps that xwd writes (see run-on-xvfb.sh), read into plain
// pixels.
namespace zvtest
{
struct ScreenPixels
{
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgb; // red, green, blue per pixel, rows top first
};

// Reads a dump of 24 or 32 bits a pixel; false with the reason on stderr for
// anything else.
bool ReadScreenDump(const std::string& path, ScreenPixels& pixels);
}
