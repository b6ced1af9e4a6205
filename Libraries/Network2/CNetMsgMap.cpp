#include "Network2/CNetMsgMap.h"

#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMapEntry.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

CNetMsgMap::Key::Key(const char* name) noexcept : words{}
{
  if (!name)
  {
    return;
  }
  // The name may come straight from a received header: at most 36
  // characters, up to its end. Each word holds its eight characters first
  // to last from the high byte down, so words compare as the texts do.
  char text[sizeof words] = {};
  std::memcpy(text, name, strnlen(name, kKeyLength));
  for (std::size_t i = 0; i < std::size(words); ++i)
  {
    uint64_t word = 0;
    std::memcpy(&word, text + 8 * i, 8);
    if constexpr (std::endian::native == std::endian::little)
    {
      word = __builtin_bswap64(word);
    }
    words[i] = word;
  }
}

CNetMsgMap::Key CNetMsgMap::Key::FromField(const uint8_t* field) noexcept
{
  // Words of eight characters in the order they come; a word with a zero
  // keeps what is before it, and every word after it is zero.
  uint64_t raw[sizeof(Key::words) / sizeof(uint64_t)] = {};
  static_assert(sizeof raw >= kKeyLength);
  std::memcpy(raw, field, kKeyLength);
  constexpr uint64_t kLows = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  Key key;
  for (std::size_t i = 0; i < std::size(raw); ++i)
  {
    uint64_t word = raw[i];
    if constexpr (std::endian::native == std::endian::big)
    {
      word = __builtin_bswap64(word);
    }
    // The lowest marked byte is the first zero (later marks may be false).
    const uint64_t zeros = (word - kLows) & ~word & kHighs;
    if (zeros != 0)
    {
      const int keep = __builtin_ctzll(zeros) / 8;
      key.words[i] = keep == 0 ? 0 : __builtin_bswap64(word & (~0ull >> (64 - 8 * keep)));
      break;
    }
    key.words[i] = __builtin_bswap64(word);
  }
  return key;
}

bool CNetMsgMap::KeyLess::operator()(const Key& a, const Key& b) const noexcept
{
  for (std::size_t i = 0; i < std::size(a.words); ++i)
  {
    if (a.words[i] != b.words[i])
    {
      return a.words[i] < b.words[i];
    }
  }
  return false;
}

CNetMsgMap::CNetMsgMap(CNetMsgDispatcher* dispatcher) : m_dispatcher(dispatcher)
{
  if (m_dispatcher)
  {
    m_dispatcher->AddMap(this);
  }
}

CNetMsgMap::~CNetMsgMap()
{
  if (m_dispatcher)
  {
    m_dispatcher->RemoveMap(this);
  }
}

bool CNetMsgMap::AddEntry(CNetMsgMapEntry* entry)
{
  OwnerPtr<CNetMsgMapEntry> owned(entry);
  if (!owned)
  {
    return false;
  }
  return m_entries.try_emplace(Key(owned->GetMsgName()), std::move(owned)).second;
}

bool CNetMsgMap::HasEntry(const char* name) const
{
  return FindEntry(name) != nullptr;
}

bool CNetMsgMap::Handle(const char* name, const void* buffer, uint32_t sender)
{
  CNetMsgMapEntry* entry = FindEntry(name);
  return entry && entry->Handle(buffer, sender);
}

CNetMsgMapEntry* CNetMsgMap::FindEntry(const char* name) const
{
  return FindEntry(Key(name));
}

CNetMsgMapEntry* CNetMsgMap::FindEntry(const Key& key) const
{
  auto found = m_entries.find(key);
  return found != m_entries.end() ? found->second.Get() : nullptr;
}
