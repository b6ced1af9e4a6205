// bench-links: ContentTools
// Decoding one 640x480 frame of a movie made by our encoder (a gradient
// scene with moving shapes and speckle), beside a memcpy of the frame's
// bytes.
#include "BenchCompare.h"
#include "Content/Media/SmackEncoder.h"
#include "Platform/Video/CSmackDecoder.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kWidth = 640, kHeight = 480, kFrames = 8;

SSmackSource Scene()
{
  SSmackSource source;
  source.width = kWidth;
  source.height = kHeight;
  uint32_t seed = 99;
  for (uint32_t f = 0; f < kFrames; ++f)
  {
    std::vector<uint8_t> frame(kWidth * kHeight);
    for (uint32_t y = 0; y < kHeight; ++y)
    {
      for (uint32_t x = 0; x < kWidth; ++x)
      {
        seed = seed * 1103515245u + 12345u;
        uint8_t value = static_cast<uint8_t>((x / 16 + y / 12) % 64);
        if ((seed >> 24) < 20)
          value = static_cast<uint8_t>(64 + (seed >> 16) % 64);
        if (x >= 100 + f * 20 && x < 260 + f * 20 && y >= 120 && y < 300)
          value = static_cast<uint8_t>(200 + (x + y) % 2);
        frame[y * kWidth + x] = value;
      }
    }
    source.frames.push_back(std::move(frame));
  }
  std::vector<uint8_t> palette(768);
  for (int i = 0; i < 768; ++i)
    palette[i] = static_cast<uint8_t>(i);
  source.palettes.push_back(palette);
  return source;
}
}

int main()
{
  std::vector<uint8_t> file;
  std::string error;
  if (!EncodeSmacker(Scene(), file, error))
    return 1;
  CSmackDecoder decoder;
  if (!decoder.Open(file, error))
    return 1;
  const double ours = bench::BestMicros(
                          [&]
                          {
                            for (uint32_t f = 0; f < kFrames; ++f)
                              decoder.DecodeNext();
                            benchmark::DoNotOptimize(decoder.Pixels());
                          }) /
                      kFrames;
  std::vector<uint8_t> from(kWidth * kHeight, 7), to(kWidth * kHeight);
  const double plain = bench::BestMicros(
                           [&]
                           {
                             for (uint32_t f = 0; f < kFrames; ++f)
                             {
                               std::memcpy(to.data(), from.data(), to.size());
                               benchmark::DoNotOptimize(to.data());
                             }
                           }) /
                       kFrames;
  bench::PrintRatio("one 640x480 frame", "memcpy", ours, plain);
  std::printf("movie of %u frames: %zu bytes (%.1f%% of the raw frames)\n", kFrames, file.size(),
              100.0 * static_cast<double>(file.size()) / (kWidth * kHeight * kFrames));
  return 0;
}
