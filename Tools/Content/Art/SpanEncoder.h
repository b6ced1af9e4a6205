#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CPalette;
struct SRgbaPicture;

// A picture in palette indices with a mask of the pixels that are drawn.
struct SIndexedPicture
{
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;
  std::vector<uint8_t> opaque; // 1 for a drawn pixel, 0 for a hole
};

// The largest picture span data can hold.
constexpr int kMaxPictureSide = 1024;

// Maps each pixel to the nearest palette entry; alpha below 128 is a hole.
SIndexedPicture IndexPicture(const SRgbaPicture& picture, const CPalette& palette);

// Codes the drawn pixels as span data: every row's runs, cut at 1023
// pixels; runs of up to 16 pixels in the short list, longer ones in the long
// list; a run whose bytes were stored before (and that is longer than 4)
// shares them. False for a picture wider or higher than 1024 or empty.
bool EncodeSpans(const SIndexedPicture& picture, std::vector<uint8_t>& spans, std::string& error);
