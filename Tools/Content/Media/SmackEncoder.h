#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes Smacker files (version 2) for our clips and videos. Blocks of 4x4
// are coded as skip (same as the frame before), fill, two-colour or full,
// through Huffman trees built from the whole movie. Sound is stored as plain
// PCM on track 0. Palettes are kept to 6 bits a channel, as the format does.
struct SSmackSource
{
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frameTime = 100; // milliseconds per frame
  // Each frame: width x height palette indices, rows top first.
  std::vector<std::vector<uint8_t>> frames;
  // Each frame's palette (256 x red, green, blue), or one for all frames.
  std::vector<std::vector<uint8_t>> palettes;
  // Optional sound: signed 16-bit frames, channels interleaved.
  uint32_t soundRate = 0;
  int soundChannels = 0;
  std::vector<int16_t> sound;
};

bool EncodeSmacker(const SSmackSource& source, std::vector<uint8_t>& file, std::string& error);
