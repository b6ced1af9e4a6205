#pragma once

#include "Base/Containers/OwnerPtr.h"

#include <cstdint>
#include <map>

class CNetMsgDispatcher;
class CNetMsgMapEntry;

// The handlers of one owner, by message wire name. A map registers with its
// dispatcher when it is made and leaves it when it is destroyed, so owners can
// come and go while messages flow.
class CNetMsgMap
{
public:
  // Names are compared on their first 36 characters.
  static constexpr int kKeyLength = 36;

  explicit CNetMsgMap(CNetMsgDispatcher* dispatcher);
  CNetMsgMap(const CNetMsgMap&) = delete;
  CNetMsgMap& operator=(const CNetMsgMap&) = delete;
  ~CNetMsgMap();

  // Takes the entry. True when it was stored; an entry for a name that is
  // already there is dropped and the first one stays.
  bool AddEntry(CNetMsgMapEntry* entry);
  bool HasEntry(const char* name) const;
  // The entry's result, or false when the map has none for the name.
  bool Handle(const char* name, const void* buffer, uint32_t sender);

  CNetMsgDispatcher* GetDispatcher() const noexcept { return m_dispatcher; }

private:
  friend class CNetMsgDispatcher;

  // The name's first 36 characters, zero-filled, as five 64-bit words
  // whose order is the order of the texts.
  struct Key
  {
    explicit Key(const char* name) noexcept;
    // From a received header's name field of 36 bytes, which need not hold
    // a zero: the same key as the text up to its first zero.
    static Key FromField(const uint8_t* field) noexcept;
    uint64_t words[(kKeyLength + 8) / 8];

  private:
    Key() noexcept : words{} {}
  };

  // The entry for the name; null when the map has none.
  CNetMsgMapEntry* FindEntry(const char* name) const;
  CNetMsgMapEntry* FindEntry(const Key& key) const;
  struct KeyLess
  {
    bool operator()(const Key& a, const Key& b) const noexcept;
  };

  CNetMsgDispatcher* m_dispatcher;
  std::map<Key, OwnerPtr<CNetMsgMapEntry>, KeyLess> m_entries;
};
