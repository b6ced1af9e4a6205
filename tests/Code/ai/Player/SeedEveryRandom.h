#pragma once

#include "Base/Random.h"

#include <cstdint>

namespace zvtest
{
// Both random generators in a state that only the seed decides: the
// table of the game's generator otherwise keeps what earlier games drew.
inline void SeedEveryRandom(unsigned seed)
{
  std::uint32_t table[kRandomTableSize];
  std::uint64_t x = seed;
  for (std::uint32_t& word : table)
  {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    word = static_cast<std::uint32_t>(x >> 48);
  }
  SetRandomState(static_cast<int>(seed % kRandomTableSize), table);
  SeedRandomCrt(seed);
}
}
