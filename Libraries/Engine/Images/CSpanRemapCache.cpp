#include "Engine/Images/CSpanRemapCache.h"

#include <cstring>
#include <utility>

const CMaskedRows& CSpanRemapCache::Get(const uint8_t* spans, int width, int height, const uint8_t* table)
{
  for (const SCopy& copy : m_copies)
  {
    if (std::memcmp(copy.table.data(), table, copy.table.size()) == 0)
    {
      return copy.rows;
    }
  }
  SCopy made{{}, CMaskedRows(spans, width, height, table)};
  std::memcpy(made.table.data(), table, made.table.size());
  if (m_copies.size() < kMaxCopies)
  {
    m_copies.push_back(std::move(made));
    return m_copies.back().rows;
  }
  SCopy& replaced = m_copies[m_next];
  m_next = (m_next + 1) % kMaxCopies;
  replaced = std::move(made);
  return replaced.rows;
}
