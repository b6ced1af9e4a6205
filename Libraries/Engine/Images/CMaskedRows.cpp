/*
 * Unpacks span data once into full rows of pixels and masks, then draws by blending those rows
 * onto a target. The constructor walks the run lists and applies the colour table, so Draw needs
 * neither the spans nor the table again. Draw cuts the rectangle to the clip and passes each
 * remaining row to MaskedCopy.
 */
#include "Engine/Images/CMaskedRows.h"

#include "Engine/Images/SpanData.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace SpanData;

namespace
{
// Sixteen bytes as one value of the compilers' vector extension: the
// operations below then take one instruction each.
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// out = in & mask | out & ~mask for count bytes.
void MaskedCopy(uint8_t* out, const uint8_t* in, const uint8_t* mask, int count)
{
  // A count of 29 goes as one block of 16, one of 8 and five single bytes, so nothing past count
  // is touched.
  int i = 0;
  for (; i + 16 <= count; i += 16)
  {
    Bytes16 pixels;
    Bytes16 bits;
    Bytes16 under;
    // Copied through memcpy because the addresses can have any alignment.
    std::memcpy(&pixels, in + i, 16);
    std::memcpy(&bits, mask + i, 16);
    std::memcpy(&under, out + i, 16);
    under = (pixels & bits) | (under & ~bits);
    std::memcpy(out + i, &under, 16);
  }
  for (; i + 8 <= count; i += 8)
  {
    uint64_t pixels;
    uint64_t bits;
    uint64_t under;
    std::memcpy(&pixels, in + i, 8);
    std::memcpy(&bits, mask + i, 8);
    std::memcpy(&under, out + i, 8);
    under = (pixels & bits) | (under & ~bits);
    std::memcpy(out + i, &under, 8);
  }
  for (; i < count; ++i)
  {
    out[i] = static_cast<uint8_t>((in[i] & mask[i]) | (out[i] & ~mask[i]));
  }
}
}

// The mask takes its size from m_pixels, which must therefore stay declared before m_mask.
CMaskedRows::CMaskedRows(const uint8_t* spans, int width, int height, const uint8_t* table)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      m_mask(m_pixels.size(), 0)
{
  const auto place = [&](uint32_t word, const uint8_t* pixels, int length)
  {
    // The spans were checked against the image's size; a run outside it
    // (a header that disagrees with its data) is cut to the size.
    if (RunY(word) >= m_height || RunX(word) >= m_width)
    {
      return;
    }
    length = std::min(length, m_width - RunX(word));
    const std::size_t at = static_cast<std::size_t>(RunY(word)) * static_cast<std::size_t>(m_width) +
                           static_cast<std::size_t>(RunX(word));
    for (int i = 0; i < length; ++i)
    {
      m_pixels[at + static_cast<std::size_t>(i)] = table[pixels[i]];
      m_mask[at + static_cast<std::size_t>(i)] = 0xFF;
    }
  };
  const uint8_t* at = spans;
  for (RunKind kind : kListKinds)
  {
    for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
    {
      if (kind == kSharedRun)
      {
        // A shared run holds an offset from the start of the spans instead of pixels, so it takes
        // eight bytes in the list.
        place(word, spans + Word(at + 4), RunLength(word));
        at += 8;
        continue;
      }
      const int length = kind == kShortRun ? static_cast<int>(word & 0xFF) : RunLength(word);
      place(word, at + 4, length);
      // place cuts only its own copy of the length, so this step still passes the whole run and
      // its padding.
      at += 4 + PaddedBytes(length);
    }
    // Steps over the end word to the next kind's list.
    at += 4;
  }
}

void CMaskedRows::Draw(const C2DTarget& target, int x, int y) const
{
  const RECT clip = target.clip ? *target.clip : RECT{0, 0, kMaxCoordinate, kMaxCoordinate};
  const int top = std::max(y, static_cast<int>(clip.top));
  const int bottom = std::min(y + m_height, static_cast<int>(clip.bottom));
  const int left = std::max(x, static_cast<int>(clip.left));
  const int right = std::min(x + m_width, static_cast<int>(clip.right));
  if (top >= bottom || left >= right)
  {
    return;
  }
  const int columns = right - left;
  // Columns cut off at the left: an image at x = -5 with a clip starting at 0 begins at its column
  // 5.
  const std::size_t first = static_cast<std::size_t>(left - x);
  for (int row = top; row < bottom; ++row)
  {
    const std::size_t from = static_cast<std::size_t>(row - y) * static_cast<std::size_t>(m_width) + first;
    MaskedCopy(target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + left, m_pixels.data() + from,
               m_mask.data() + from, columns);
  }
}
