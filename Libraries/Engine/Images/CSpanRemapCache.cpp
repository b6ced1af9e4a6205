#include "Engine/Images/CSpanRemapCache.h"

#include <cstring>
#include <utility>

// Tables are matched by contents, not address, and the runs and spans are not compared, so one
// cache must serve one image. The returned reference holds until a later call adds or replaces a
// copy.
const std::vector<uint8_t>& CSpanRemapCache::Get(const CSpanRunTable& runs, const uint8_t* spans,
                                                 const uint8_t* table)
{
  for (const SCopy& copy : m_copies)
  {
    if (std::memcmp(copy.table.data(), table, copy.table.size()) == 0)
    {
      return copy.pixels;
    }
  }
  SCopy made{{}, runs.Remapped(spans, table)};
  std::memcpy(made.table.data(), table, made.table.size());
  if (m_copies.size() < kMaxCopies)
  {
    m_copies.push_back(std::move(made));
    return m_copies.back().pixels;
  }
  // Slots are replaced in turn, 0 to 7 and round again.
  SCopy& replaced = m_copies[m_next];
  m_next = (m_next + 1) % kMaxCopies;
  replaced = std::move(made);
  return replaced.pixels;
}
