// Span data as it comes: the first four bytes give the image's width and
// height (two 16-bit values, up to 1024), the rest is the span data. Data
// that passes the check is drawn by every routine into a surface that holds
// the image, so any run outside the image would write out of bounds.
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Images/SpanData.h"
#include "Engine/Map/C2DTarget.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 4)
    return 0;
  const int width = (data[0] | data[1] << 8) % 1025;
  const int height = (data[2] | data[3] << 8) % 1025;
  // The span data in a buffer of its own, so that reads past it are caught.
  const std::vector<uint8_t> spans(data + 4, data + size);
  if (!SpanData::Validate(spans.data(), spans.size(), width, height))
    return 0;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
  std::vector<int32_t> rows(height);
  for (int i = 0; i < height; ++i)
    rows[i] = i * width;
  uint8_t table[256];
  std::iota(table, table + 256, 0);
  const RECT whole{0, 0, width, height};
  const C2DTarget target{pixels.data(), width, rows.data(), &whole};
  DrawSpans(spans.data(), 0, 0, target, CopySpan, nullptr);
  DrawSpans(spans.data(), 0, 0, target, RemapSpan, table);
  DrawSpansRows(spans.data(), 0, 0, target);
  DrawSpansFast(spans.data(), 0, 0, target);
  return 0;
}
