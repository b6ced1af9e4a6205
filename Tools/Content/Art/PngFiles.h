#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture as 8-bit red, green, blue, alpha per pixel, rows top first.
struct SRgbaPicture
{
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// The largest side ReadPng takes unless told otherwise: the art we import
// stays far below it.
constexpr int kMaxPngSide = 8192;

// PNG files through libpng, in any of its colour types on reading. A picture
// whose stated width or height is 0 or above maxSide is refused before its
// pixels are allocated.
bool ReadPng(const std::string& path, SRgbaPicture& picture, std::string& error, int maxSide = kMaxPngSide);
bool WritePng(const std::string& path, const SRgbaPicture& picture, std::string& error);
