/*
 * Lists the runs of span data in one array and draws or remaps the image from it. The constructor
 * walks the lists once and stores an entry per non-empty run. Draw and DrawRows share Copy and
 * differ in how they find the start of a row. The table keeps offsets, not pixels, so the caller
 * passes the span data, or a Remapped copy of it, each time.
 */
#include "Engine/Images/CSpanRunTable.h"

#include "Engine/Images/SpanCopy.h"
#include "Engine/Images/SpanData.h"

#include <algorithm>
#include <cstddef>

using namespace SpanData;

namespace
{
const RECT kDefaultClip{0, 0, kMaxCoordinate, kMaxCoordinate};

uint64_t Entry(uint32_t word, std::size_t pixelOffset)
{
  // The word fills the low half and the offset the high half, so an offset must fit in 32 bits. It
  // is widened first because a 32-bit value can't be shifted by 32.
  return static_cast<uint64_t>(pixelOffset) << 32 | word;
}
uint32_t EntryWord(uint64_t entry)
{
  return static_cast<uint32_t>(entry);
}
std::size_t EntryPixels(uint64_t entry)
{
  return static_cast<std::size_t>(entry >> 32);
}
}

CSpanRunTable::CSpanRunTable(const uint8_t* spans)
{
  const uint8_t* at = spans;
  for (RunKind kind : kListKinds)
  {
    for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
    {
      const int length = RunLength(word);
      // Both forms become an offset from the start of the spans, so later steps needn't know the
      // kind.
      const std::size_t pixels = kind == kSharedRun ? Word(at + 4) : static_cast<std::size_t>(at + 4 - spans);
      if (length > 0)
      {
        m_runs.push_back(Entry(word, pixels));
        // A shared run can point back to earlier pixels, so the largest end is kept, not the last.
        m_pixelEnd = std::max(m_pixelEnd, pixels + static_cast<std::size_t>(length));
      }
      at += kind == kSharedRun ? 8 : 4 + PaddedBytes(length);
    }
    at += 4;
  }
}

template <class RowStart>
void CSpanRunTable::Copy(const uint8_t* spans, int width, int height, const RECT& clip, int x, int y,
                         RowStart&& rowStart) const
{
  if (x >= clip.left && y >= clip.top && x + width <= clip.right && y + height <= clip.bottom)
  {
    // Wholly inside (the usual case): no run needs a look at the clip.
    for (const uint64_t entry : m_runs)
    {
      const uint32_t word = EntryWord(entry);
      SpanCopy::CopyPixels(rowStart(y + RunY(word)) + x + RunX(word), spans + EntryPixels(entry),
                           RunLength(word));
    }
    return;
  }
  for (const uint64_t entry : m_runs)
  {
    const uint32_t word = EntryWord(entry);
    const int row = y + RunY(word);
    if (row < clip.top || row >= clip.bottom)
    {
      continue;
    }
    int start = x + RunX(word);
    int end = start + RunLength(word);
    // With the clip's left at 0, a run of 5 starting at -2 gets skip 2 and start 0, and its last
    // three pixels are copied.
    int skip = 0;
    if (start < clip.left)
    {
      skip = clip.left - start;
      start = clip.left;
    }
    if (end > clip.right)
    {
      end = clip.right;
    }
    // A run wholly beside the clip ends up with end at or before start and is dropped.
    if (end > start)
    {
      SpanCopy::CopyPixels(rowStart(row) + start, spans + EntryPixels(entry) + skip, end - start);
    }
  }
}

void CSpanRunTable::Draw(const uint8_t* spans, int width, int height, const C2DTarget& target, int x,
                         int y) const
{
  uint8_t* const pixels = target.pixels;
  const std::ptrdiff_t pitch = target.pitch;
  Copy(spans, width, height, target.clip ? *target.clip : kDefaultClip, x, y,
       [pixels, pitch](int row) { return pixels + row * pitch; });
}

void CSpanRunTable::DrawRows(const uint8_t* spans, int width, int height, const C2DTarget& target, int x,
                             int y) const
{
  uint8_t* const pixels = target.pixels;
  const int32_t* const rows = target.rowOffsets;
  // Rows are looked up only inside the clip, so the offsets need to cover just those.
  Copy(spans, width, height, *target.clip, x, y, [pixels, rows](int row) { return pixels + rows[row]; });
}

std::vector<uint8_t> CSpanRunTable::Remapped(const uint8_t* spans, const uint8_t* table) const
{
  // Each byte is put through the table from the data's own value, so that
  // pixels two runs share are remapped once.
  std::vector<uint8_t> bytes(spans, spans + m_pixelEnd);
  // Span words and padding keep their values and places, so the entries' offsets fit the copy too.
  for (const uint64_t entry : m_runs)
  {
    const std::size_t first = EntryPixels(entry);
    const std::size_t end = first + static_cast<std::size_t>(RunLength(EntryWord(entry)));
    for (std::size_t at = first; at < end; ++at)
    {
      // If the table maps 5 to 9 and 9 to 2, a shared pixel of 5 becomes 9 both times; reading
      // from bytes would turn it into 2.
      bytes[at] = table[spans[at]];
    }
  }
  return bytes;
}
