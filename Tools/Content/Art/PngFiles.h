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

// PNG files through libpng, in any of its colour types on reading.
bool ReadPng(const std::string& path, SRgbaPicture& picture, std::string& error);
bool WritePng(const std::string& path, const SRgbaPicture& picture, std::string& error);
