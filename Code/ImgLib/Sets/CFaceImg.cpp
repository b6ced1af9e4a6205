/*
 * Draws a unit's face into 8-bit pixels, with the mode choosing a remap table that recolours the
 * palette indices. DrawToBits limits the clip to the target, then draws the placeholder, the whole
 * face, or a plain upper and a tinted lower part. DrawPart does the actual drawing of each part,
 * either through the image's own routines or, when mirrored, by walking the spans and writing them
 * back to front through MirrorSpan.
 */
#include "ImgLib/Sets/CFaceImg.h"

#include "Engine/Images/RleImage.h"
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Images/TransImageDraw.h"
#include "Engine/Map/C2DTarget.h"
#include "ImgLib/Images/RemapTables.h"

#include <algorithm>

namespace
{
// The tint code each mode draws through; -1 plain, -2 split (mode 0).
constexpr int kModeTint[CFaceImg::kModeCount] = {-2, -1, 0, 7, 7, 2, 4, 5, 5, 2, 9, 3, 8, 5};
constexpr int kWoundTint = 1;

// Null means that the code has no table; DrawPart then draws the pixels unchanged.
const uint8_t* SingleTable(int code)
{
  const RemapTableList* list = GetRemapTable(static_cast<unsigned>(code), true);
  return list != nullptr && !list->empty() ? list->front().data() : nullptr;
}

RECT Intersect(const RECT& a, const RECT& b)
{
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r)
{
  return r.left >= r.right || r.top >= r.bottom;
}

// Mirrored drawing: the spans are walked in the image's own box and each run
// is written mirrored about the image's middle column.
struct SMirror
{
  uint8_t* pixels;
  int32_t pitch;
  POINT position;
  int width;
  RECT clip;
  const uint8_t* table;
};

// The spans arrive in image coordinates, so the target's clip has to be tested here, by row and
// then by pixel. For an image 55 wide at x 100, image column 0 lands on 154 and column 54 on 100.
void MirrorSpan(uint8_t*, int x, int row, int, const uint8_t* source, int length, int, const void* data)
{
  const auto& m = *static_cast<const SMirror*>(data);
  const int y = m.position.y + row;
  if (y < m.clip.top || y >= m.clip.bottom)
    return;
  uint8_t* line = m.pixels + static_cast<std::ptrdiff_t>(y) * m.pitch;
  for (int i = 0; i < length; ++i)
  {
    const int column = m.position.x + m.width - 1 - (x + i);
    if (column >= m.clip.left && column < m.clip.right)
      line[column] = m.table != nullptr ? m.table[source[i]] : source[i];
  }
}
}

CFaceImg::CFaceImg(const CImageProxy& image, int mode, bool mirrored)
    : m_image(image), m_mode(mode), m_mirrored(mirrored ? 1 : 0)
{
}

int CFaceImg::SetMode(int mode)
{
  const int previous = m_mode;
  if (m_mode != kDead && m_mode != kStone)
    m_mode = mode;
  return previous;
}

int CFaceImg::GetWidth()
{
  return m_image.IsEmpty() ? kPlaceholderWidth : m_image.GetWidth();
}

int CFaceImg::GetHeight()
{
  return m_image.IsEmpty() ? kPlaceholderHeight : m_image.GetHeight();
}

const uint8_t* CFaceImg::TableOf(int mode)
{
  // The mode indexes the array directly, so it must lie in 0 to 13; DrawToBits checks this first.
  // The negative codes give no table.
  const int code = kModeTint[mode];
  return code >= 0 ? SingleTable(code) : nullptr;
}

void CFaceImg::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  DrawTransImage(*this, display, position, clip);
}

void CFaceImg::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  if (pixels == nullptr)
    return;
  // The pitch serves as the target's width, so the area covers whole rows.
  const RECT whole{0, 0, target.pitch, target.height};
  const RECT area = clip != nullptr ? Intersect(*clip, whole) : whole;
  if (m_image.IsEmpty())
  {
    const RECT box = Intersect(
        area, RECT{position.x, position.y, position.x + kPlaceholderWidth, position.y + kPlaceholderHeight});
    for (int y = box.top; y < box.bottom; ++y)
      std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + box.left, box.right - box.left,
                  kPlaceholderIndex);
    return;
  }
  if (m_mode < 0 || m_mode >= kModeCount)
    return;
  if (m_mode != kWounded)
  {
    DrawPart(pixels, target, position, area, TableOf(m_mode));
    return;
  }
  // With a height of 67 and 40 percent, 67 * 40 / 100 gives 26: rows 0 to 25 are plain and the
  // rest tinted. At 100 percent the line falls below the last row and nothing is tinted.
  const int split = position.y + m_image.GetHeight() * m_percent / 100;
  // The bottom edge is exclusive, so both parts can share the split row without drawing any row
  // twice or leaving one out.
  const RECT top = Intersect(area, RECT{area.left, area.top, area.right, split});
  const RECT bottom = Intersect(area, RECT{area.left, split, area.right, area.bottom});
  if (!IsEmpty(top))
    DrawPart(pixels, target, position, top, nullptr);
  if (!IsEmpty(bottom))
    DrawPart(pixels, target, position, bottom, SingleTable(kWoundTint));
}

void CFaceImg::DrawPart(uint8_t* pixels, const STarget& target, POINT position, const RECT& clip,
                        const uint8_t* table) const
{
  const RleImage* image = m_image.GetImage();
  if (image == nullptr || IsEmpty(clip))
    return;
  if (m_mirrored == 0)
  {
    const C2DTarget to{pixels, target.pitch, nullptr, &clip};
    if (table != nullptr)
      image->DrawRemapped(to, position.x, position.y, table);
    else
      image->Draw(to, position.x, position.y);
    return;
  }
  const SMirror mirror{pixels, target.pitch, position, image->GetWidth(), clip, table};
  const RECT own{0, 0, image->GetWidth(), image->GetHeight()};
  // The image is walked at 0, 0 within its own box, so that MirrorSpan receives plain image
  // columns and rows; the real position and clip travel in the mirror data.
  DrawSpans(image->GetData(), 0, 0, C2DTarget{pixels, target.pitch, nullptr, &own}, &MirrorSpan, &mirror);
}
