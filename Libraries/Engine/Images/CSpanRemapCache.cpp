#include "Engine/Images/CSpanRemapCache.h"

#include "Engine/Images/SpanData.h"

#include <cstring>

using namespace SpanData;

namespace
{
void PutWord(std::vector<uint8_t>& out, std::size_t at, uint32_t word)
{
  out[at] = static_cast<uint8_t>(word);
  out[at + 1] = static_cast<uint8_t>(word >> 8);
  out[at + 2] = static_cast<uint8_t>(word >> 16);
  out[at + 3] = static_cast<uint8_t>(word >> 24);
}

void AppendRemapped(std::vector<uint8_t>& out, const uint8_t* in, std::size_t count, const uint8_t* table)
{
  for (std::size_t i = 0; i < count; ++i)
  {
    out.push_back(table[in[i]]);
  }
}

// Bytes of the three lists, their ends included.
std::size_t ListBytes(const uint8_t* spans)
{
  const uint8_t* at = spans;
  for (RunKind kind : kListKinds)
  {
    for (uint32_t word = Word(at); (word & kListEnd) == 0; word = Word(at))
    {
      at += kind == kSharedRun
                ? 8
                : 4 + PaddedBytes(kind == kShortRun ? static_cast<int>(word & 0xFF) : RunLength(word));
    }
    at += 4;
  }
  return static_cast<std::size_t>(at - spans);
}
}

const uint8_t* CSpanRemapCache::Get(const uint8_t* spans, const uint8_t* table)
{
  for (const SCopy& copy : m_copies)
  {
    if (std::memcmp(copy.table.data(), table, copy.table.size()) == 0)
    {
      return copy.spans.data();
    }
  }
  SCopy made;
  std::memcpy(made.table.data(), table, made.table.size());
  made.spans = Remap(spans, table);
  if (m_copies.size() < kMaxCopies)
  {
    m_copies.push_back(std::move(made));
    return m_copies.back().spans.data();
  }
  SCopy& replaced = m_copies[m_next];
  m_next = (m_next + 1) % kMaxCopies;
  replaced = std::move(made);
  return replaced.spans.data();
}

std::vector<uint8_t> CSpanRemapCache::Remap(const uint8_t* spans, const uint8_t* table)
{
  // The lists are copied as they are, inline pixels through the table; the
  // pixels of a shared run may lie anywhere in the data (even in the words),
  // so they are copied through the table after the lists and the run's
  // offset points there.
  std::vector<uint8_t> out(spans, spans + ListBytes(spans));
  std::size_t at = 0;
  for (RunKind kind : kListKinds)
  {
    for (uint32_t word = Word(spans + at); (word & kListEnd) == 0; word = Word(spans + at))
    {
      if (kind == kSharedRun)
      {
        PutWord(out, at + 4, static_cast<uint32_t>(out.size()));
        AppendRemapped(out, spans + Word(spans + at + 4), static_cast<std::size_t>(RunLength(word)), table);
        at += 8;
        continue;
      }
      const int length = kind == kShortRun ? static_cast<int>(word & 0xFF) : RunLength(word);
      for (int i = 0; i < length; ++i)
      {
        out[at + 4 + static_cast<std::size_t>(i)] = table[spans[at + 4 + static_cast<std::size_t>(i)]];
      }
      at += 4 + PaddedBytes(length);
    }
    at += 4;
  }
  return out;
}
