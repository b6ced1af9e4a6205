#pragma once

#include <cstdint>
#include <type_traits>

// The hash of a ky_hash_map key: an integer key with its top bit cleared.
// Keys of other types specialise it.
template <class K> struct ky_hash
{
  uint32_t operator()(const K& key) const
  {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "specialise ky_hash for this key");
    return static_cast<uint32_t>(key) & 0x7FFFFFFFu;
  }
};
