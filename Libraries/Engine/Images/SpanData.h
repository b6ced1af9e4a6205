#pragma once

#include <cstddef>
#include <cstdint>

// Span data: an image's visible pixels as horizontal runs, in three lists of
// 32-bit little-endian words (long runs, short runs of 1 to 16 pixels, runs
// that share pixel bytes stored elsewhere). A word with bit 31 set ends a
// list. A span word holds x in bits 21-30, y in bits 10-19 (bit 20 clear) and
// the run's length in bits 0-9. Long and short runs are followed by their
// pixel bytes padded to whole words; a shared run by the byte offset of its
// pixels from the start of the data.
namespace SpanData
{
constexpr uint32_t kListEnd = 0x80000000u;
constexpr uint32_t kRowCarry = 0x00100000u;
constexpr int kListCount = 3;
constexpr int kMaxShortRun = 16;
constexpr int kMaxCoordinate = 1024;

// Run kinds as span operations see them.
enum RunKind : int
{
  kLongRun = 0,
  kSharedRun = 1,
  kShortRun = 2,
};

// The list of each position: long, short, shared.
constexpr RunKind kListKinds[kListCount] = {kLongRun, kShortRun, kSharedRun};

inline uint32_t Word(const uint8_t* at) noexcept
{
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}
inline int RunX(uint32_t word) noexcept
{
  return static_cast<int>((word >> 21) & 0x3FF);
}
inline int RunY(uint32_t word) noexcept
{
  return static_cast<int>((word >> 10) & 0x3FF);
}
inline int RunLength(uint32_t word) noexcept
{
  return static_cast<int>(word & 0x3FF);
}
inline uint32_t MakeRun(int x, int y, int length) noexcept
{
  return static_cast<uint32_t>(x) << 21 | static_cast<uint32_t>(y) << 10 | static_cast<uint32_t>(length);
}
// Bytes of a run's padded pixels.
inline std::size_t PaddedBytes(int length) noexcept
{
  return static_cast<std::size_t>((length + 3) / 4) * 4;
}

// The check made once after an image is unpacked, before anything draws it:
// every list ends inside the data, every run's pixels lie inside the data,
// short runs hold 1 to 16 pixels, and every run lies inside the image of the
// given size. Drawing trusts data that passed.
bool Validate(const uint8_t* data, std::size_t size, int width, int height);
}
