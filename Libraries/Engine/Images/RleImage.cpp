/*
 * Holds a header and span data, either borrowed or owned, and draws them through helpers built on
 * demand. Set replaces the pair and drops those helpers; the next draw rebuilds them from the new
 * data. Plain, remapped and row-offset drawing share one run table.
 */
#include "Engine/Images/RleImage.h"

#include "Engine/Images/ImageHeader.h"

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
  // Both caches were derived from the old span data and must not outlive it.
  m_remaps.reset();
  m_runs.reset();
}

bool RleImage::Set(const uint8_t* header, const uint8_t* data, bool owned)
{
  // Runs before the checks, so a refused call leaves the image empty, and the rejected pointers
  // stay with the caller.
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
    Runs().Draw(m_data, GetWidth(), GetHeight(), target, x, y);
  }
}

// Callers check m_data first, since the table is built from it.
const CSpanRunTable& RleImage::Runs() const
{
  if (!m_runs)
  {
    m_runs = std::make_unique<CSpanRunTable>(m_data);
  }
  return *m_runs;
}

void RleImage::DrawRemapped(const C2DTarget& target, int x, int y, const uint8_t* table) const
{
  if (!m_data)
  {
    return;
  }
  if (!m_remaps)
  {
    m_remaps = std::make_unique<CSpanRemapCache>();
  }
  const CSpanRunTable& runs = Runs();
  // The remapped bytes stand in for m_data, while the same run table still places them.
  runs.Draw(m_remaps->Get(runs, m_data, table).data(), GetWidth(), GetHeight(), target, x, y);
}

void RleImage::DrawRows(const C2DTarget& target, int x, int y) const
{
  if (m_data && target.clip)
  {
    Runs().DrawRows(m_data, GetWidth(), GetHeight(), target, x, y);
  }
}
