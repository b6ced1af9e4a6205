#include "Engine/Images/SpanBlitters.h"

#include "Engine/Images/SpanCopy.h"
#include "Engine/Images/SpanData.h"

#include <cstring>

using namespace SpanData;

namespace
{
const RECT kDefaultClip{0, 0, kMaxCoordinate, kMaxCoordinate};

// One run as the list walk hands it out: the span word, its pixels and the
// length that clipping and drawing use.
struct SRun
{
  uint32_t word;
  const uint8_t* pixels;
  int length;
};

// Walks the three lists and calls visit(run, kind) for each run.
template <class Visit> void ForEachRun(const uint8_t* spans, Visit&& visit)
{
  const uint8_t* at = spans;
  for (RunKind kind : kListKinds)
  {
    for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
    {
      int length = kind == kShortRun ? static_cast<int>(word & 0xFF) : RunLength(word);
      if (kind == kSharedRun)
      {
        visit(SRun{word, spans + Word(at + 4), length}, kind);
        at += 8;
      }
      else
      {
        visit(SRun{word, at + 4, length}, kind);
        at += 4 + PaddedBytes(length);
      }
    }
    at += 4;
  }
}

// Clips the run against the rectangle; false when nothing is left.
bool ClipRun(const SRun& run, int x, int y, const RECT& clip, int& row, int& start, int& skip, int& length)
{
  row = y + RunY(run.word);
  if (row < clip.top || row >= clip.bottom)
  {
    return false;
  }
  start = x + RunX(run.word);
  length = run.length;
  skip = 0;
  if (start < clip.left)
  {
    skip = clip.left - start;
    length -= skip;
    start = clip.left;
  }
  if (start + length > clip.right)
  {
    length = clip.right - start;
  }
  return length > 0;
}

// Copies a short run (1 to 16 bytes) with at most two fixed-size moves that
// may overlap, so that no length needs a loop or a call.
inline void CopyShort(uint8_t* out, const uint8_t* in, int length)
{
  if (length >= 8)
  {
    uint64_t head;
    uint64_t tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + length - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + length - 8, &tail, 8);
  }
  else if (length >= 4)
  {
    uint32_t head;
    uint32_t tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + length - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + length - 4, &tail, 4);
  }
  else
  {
    for (int i = 0; i < length; ++i)
    {
      out[i] = in[i];
    }
  }
}

// Copies a run of any length: up to 64 bytes with fixed-size moves that may
// overlap (no call), longer ones through memcpy.
inline void CopyRun(uint8_t* out, const uint8_t* in, int length)
{
  if (length <= kMaxShortRun)
  {
    CopyShort(out, in, length);
    return;
  }
  if (length > 64)
  {
    std::memcpy(out, in, static_cast<std::size_t>(length));
    return;
  }
  // 17 to 64 bytes: a head and a tail move of 16 or 32 bytes each, read
  // before either is written since the two may overlap.
  if (length <= 32)
  {
    SpanCopy::CopyOverlapping<16>(out, in, length);
  }
  else
  {
    SpanCopy::CopyOverlapping<32>(out, in, length);
  }
}

// The copy of CopySpan: the same moves as CopyRun up to 64 bytes (each
// reads all it moves before it writes), memmove beyond, as the two may
// overlap.
inline void MoveRun(uint8_t* out, const uint8_t* in, int length)
{
  if (length > 64)
  {
    std::memmove(out, in, static_cast<std::size_t>(length));
    return;
  }
  if (length < 4)
  {
    // CopyShort moves these byte by byte: read them all first.
    uint8_t bytes[3] = {};
    for (int i = 0; i < length; ++i)
    {
      bytes[i] = in[i];
    }
    for (int i = 0; i < length; ++i)
    {
      out[i] = bytes[i];
    }
    return;
  }
  CopyRun(out, in, length);
}

// table[in[i]] for each byte.
inline void RemapRun(uint8_t* out, const uint8_t* in, int length, const uint8_t* table)
{
  for (int i = 0; i < length; ++i)
  {
    out[i] = table[in[i]];
  }
}

// The clip of one blit in the image's own coordinates: a run lies wholly
// inside when its row is in [top, top + rows) and it starts at left or after
// and ends by left + columns. Worked out once a blit, so that a run inside
// (most runs of most blits) costs two comparisons and its write.
struct SBlitClip
{
  int top;
  unsigned rows;
  int left;
  int columns;

  SBlitClip(const RECT& clip, int x, int y)
      : top(clip.top - y), rows(clip.bottom > clip.top ? static_cast<unsigned>(clip.bottom - clip.top) : 0u),
        left(clip.left - x), columns(clip.right - clip.left)
  {
  }
  bool Holds(uint32_t word, int length) const
  {
    const int column = RunX(word) - left;
    return static_cast<unsigned>(RunY(word) - top) < rows && column >= 0 && column + length <= columns;
  }
};

// The clipped walk with the write of each run's visible part inline: each
// list walked in a loop of its own, a run wholly inside the clip written at
// once, the others cut to the clip first.
template <class Write>
inline void DrawClippedRuns(const uint8_t* spans, int x, int y, const C2DTarget& target, Write&& write)
{
  const RECT& clip = target.clip ? *target.clip : kDefaultClip;
  const SBlitClip box(clip, x, y);
  const auto visit = [&](uint32_t word, const uint8_t* pixels, int length, RunKind kind)
  {
    if (box.Holds(word, length))
    {
      const int row = y + RunY(word);
      const int start = x + RunX(word);
      write(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + start, pixels, length, kind,
            row, start);
      return;
    }
    int row = 0;
    int start = 0;
    int skip = 0;
    int cut = 0;
    if (ClipRun(SRun{word, pixels, length}, x, y, clip, row, start, skip, cut))
    {
      write(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + start, pixels + skip, cut, kind,
            row, start);
    }
  };
  const uint8_t* at = spans;
  for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
  {
    const int length = RunLength(word);
    visit(word, at + 4, length, kLongRun);
    at += 4 + PaddedBytes(length);
  }
  at += 4;
  for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
  {
    const int length = static_cast<int>(word & 0xFF);
    visit(word, at + 4, length, kShortRun);
    at += 4 + PaddedBytes(length);
  }
  at += 4;
  for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
  {
    visit(word, spans + Word(at + 4), RunLength(word), kSharedRun);
    at += 8;
  }
}

// Where the unclipped copy writes a run: the place added to the run's
// word in one sum, the row found through the target's row offsets.
struct SFastPlace
{
  uint32_t offset;
  uint8_t* base;
  const int32_t* rows;

  uint8_t* Out(uint32_t word) const
  {
    const uint32_t sum = word + offset;
    return base + rows[(sum >> 10) & 0x7FF] + (sum >> 21);
  }
};
}

void CopySpan(uint8_t* pixels, int x, int row, int pitch, const uint8_t* source, int length, int, const void*)
{
  MoveRun(pixels + static_cast<std::ptrdiff_t>(row) * pitch + x, source, length);
}

void RemapSpan(uint8_t* pixels, int x, int row, int pitch, const uint8_t* source, int length, int,
               const void* data)
{
  RemapRun(pixels + static_cast<std::ptrdiff_t>(row) * pitch + x, source, length,
           static_cast<const uint8_t*>(data));
}

void DrawSpans(const uint8_t* spans, int x, int y, const C2DTarget& target, SpanOperation operation,
               const void* data)
{
  // The two operations of the library are written inline; any other is
  // called for each run.
  if (operation == CopySpan)
  {
    DrawClippedRuns(spans, x, y, target,
                    [](uint8_t* out, const uint8_t* in, int length, RunKind, int, int)
                    { MoveRun(out, in, length); });
  }
  else if (operation == RemapSpan)
  {
    const auto* table = static_cast<const uint8_t*>(data);
    DrawClippedRuns(spans, x, y, target,
                    [table](uint8_t* out, const uint8_t* in, int length, RunKind, int, int)
                    { RemapRun(out, in, length, table); });
  }
  else
  {
    // Empty runs reach no operation.
    DrawClippedRuns(spans, x, y, target,
                    [&](uint8_t*, const uint8_t* in, int length, RunKind kind, int row, int start)
                    {
                      if (length > 0)
                      {
                        operation(target.pixels, start, row, target.pitch, in, length, kind, data);
                      }
                    });
  }
}

void DrawSpansRows(const uint8_t* spans, int x, int y, const C2DTarget& target)
{
  ForEachRun(spans,
             [&](const SRun& run, RunKind)
             {
               int row = 0;
               int start = 0;
               int skip = 0;
               int length = 0;
               if (ClipRun(run, x, y, *target.clip, row, start, skip, length))
               {
                 std::memmove(target.pixels + target.rowOffsets[row] + start, run.pixels + skip,
                              static_cast<std::size_t>(length));
               }
             });
}

void DrawSpansFast(const uint8_t* spans, int x, int y, const C2DTarget& target)
{
  const SFastPlace place{static_cast<uint32_t>(x) << 21 | static_cast<uint32_t>(y) << 10, target.pixels,
                         target.rowOffsets};
  const uint8_t* at = spans;
  // Long runs, then short runs: the pixels follow each word.
  for (int list = 0; list < 2; ++list)
  {
    for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
    {
      const int length = RunLength(word);
      CopyRun(place.Out(word), at + 4, length);
      at += 4 + PaddedBytes(length);
    }
    at += 4;
  }
  // Shared runs: the pixels lie at an offset from the start of the data.
  for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
  {
    CopyRun(place.Out(word), spans + Word(at + 4), RunLength(word));
    at += 8;
  }
}
