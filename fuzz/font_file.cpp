// A font file as it comes: loaded within its bytes, then a text of every
// character measured and drawn word-wrapped into a small surface with each
// layout.
#include "Engine/Text/CFont.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CFont font;
  if (!font.LoadBytes(data, size))
    return 0;
  char text[300];
  for (int i = 0; i < 255; ++i)
    text[i] = static_cast<char>(i % 7 == 0 ? ' ' : i + 1);
  text[255] = 0;
  SIZE measured;
  font.MeasureString(measured, text, -1);
  std::vector<uint8_t> pixels(64 * 48, 0);
  const RECT rect{2, 2, 62, 46};
  for (int flags : {0, 0x02, 0x04, 0x08, 0x20, 0x40, 0x80})
  {
    POINT end;
    font.DrawText(end, pixels.data(), 64, rect, flags, flags & 1, 9, text);
    RECT measure = rect;
    font.MeasureText(measured, measure, flags, text);
  }
  return 0;
}
