#include "Engine/Images/RleImage.h"

#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/SpanBlitters.h"

namespace
{
// The unclipped routine's limit on columns and rows.
constexpr int kFastLimit = 2048;
// The largest picture whose remapped copies are kept: a full screen.
constexpr int64_t kMaxRemapCachedPixels = 1280 * 1024;
}

RleImage::~RleImage()
{
  FreeOwned();
}

void RleImage::FreeOwned()
{
  if (m_owned)
  {
    delete[] m_header;
    delete[] m_data;
  }
  m_header = nullptr;
  m_data = nullptr;
  m_owned = false;
  m_remaps.reset();
}

bool RleImage::Set(const uint8_t* header, const uint8_t* data, bool owned)
{
  FreeOwned();
  if ((header == nullptr) != (data == nullptr))
  {
    return false;
  }
  if (data && (ImageHeader::GetWidth(header) == 0 || ImageHeader::GetHeight(header) == 0))
  {
    return false;
  }
  m_header = header;
  m_data = data;
  m_owned = owned;
  return true;
}

int RleImage::GetWidth() const
{
  return m_header ? ImageHeader::GetWidth(m_header) : 0;
}

int RleImage::GetHeight() const
{
  return m_header ? ImageHeader::GetHeight(m_header) : 0;
}

void RleImage::Draw(const C2DTarget& target, int x, int y) const
{
  if (m_data)
  {
    DrawSpans(m_data, x, y, target, CopySpan, nullptr);
  }
}

void RleImage::DrawRemapped(const C2DTarget& target, int x, int y, const uint8_t* table) const
{
  if (!m_data)
  {
    return;
  }
  // A picture larger than any the game draws through a table (a damaged
  // header may claim one of 65535 rows of 65535) goes span by span: its
  // kept copies would cost more memory than they save time.
  if (static_cast<int64_t>(GetWidth()) * GetHeight() > kMaxRemapCachedPixels)
  {
    DrawSpans(m_data, x, y, target, RemapSpan, table);
    return;
  }
  if (!m_remaps)
  {
    m_remaps = std::make_unique<CSpanRemapCache>();
  }
  m_remaps->Get(m_data, GetWidth(), GetHeight(), table).Draw(target, x, y);
}

void RleImage::DrawRows(const C2DTarget& target, int x, int y) const
{
  if (!m_data || !target.clip)
  {
    return;
  }
  const RECT& clip = *target.clip;
  bool inside = x >= 0 && y >= 0 && x >= clip.left && y >= clip.top && x + GetWidth() <= clip.right &&
                y + GetHeight() <= clip.bottom && x + GetWidth() <= kFastLimit &&
                y + GetHeight() <= kFastLimit;
  if (inside)
  {
    DrawSpansFast(m_data, x, y, target);
  }
  else
  {
    DrawSpansRows(m_data, x, y, target);
  }
}
