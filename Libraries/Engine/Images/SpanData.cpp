#include "Engine/Images/SpanData.h"

namespace SpanData
{
namespace
{
// Checks one run at position `at` and answers the position after it, or 0
// when the run is damaged (no run ends at offset 0).
std::size_t CheckRun(const uint8_t* data, std::size_t size, std::size_t at, uint32_t word, RunKind kind,
                     int width, int height)
{
  int length = RunLength(word);
  bool inside = (word & kRowCarry) == 0 && RunY(word) < height && RunX(word) + length <= width;
  // A long run may be empty (0 to 1023 pixels); a short one holds 1 to 16.
  const bool sized =
      kind == kShortRun ? length >= 1 && length <= kMaxShortRun : kind == kLongRun || length >= 1;
  if (!inside || !sized)
  {
    return 0;
  }
  if (kind == kSharedRun)
  {
    if (size - at < 8)
    {
      return 0;
    }
    uint32_t offset = Word(data + at + 4);
    return offset <= size && static_cast<std::size_t>(length) <= size - offset ? at + 8 : 0;
  }
  std::size_t bytes = PaddedBytes(length);
  return size - at - 4 >= bytes ? at + 4 + bytes : 0;
}
}

bool Validate(const uint8_t* data, std::size_t size, int width, int height)
{
  // An image without pixels is no image: nothing could be drawn into it.
  if (!data || width <= 0 || height <= 0)
  {
    return false;
  }
  std::size_t at = 0;
  for (RunKind kind : kListKinds)
  {
    for (;;)
    {
      if (size - at < 4)
      {
        return false;
      }
      uint32_t word = Word(data + at);
      if (word & kListEnd)
      {
        at += 4;
        break;
      }
      at = CheckRun(data, size, at, word, kind, width, height);
      if (at == 0)
      {
        return false;
      }
    }
  }
  return true;
}
}
