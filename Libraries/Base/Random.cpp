/*
 * Provides two independent generators. Random draws from a table and index that can be saved and
 * restored, with each access under one lock; RandomCrt advances a single atomic word instead. The
 * order of draws is part of the result, so an added or dropped call changes all later numbers.
 */
#include "Base/Random.h"

#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CScopedLock.h"

#include <array>
#include <atomic>

namespace
{
constexpr int kTap = 103;
constexpr int kLargestRange = 65535;
// A damaged state restored from a file must not keep a draw looping forever.
constexpr int kMostAttempts = 1 << 20;

// The starting table: 250 fixed 16-bit words from a mixing function.
constexpr std::array<uint32_t, kRandomTableSize> MakeStartTable()
{
  std::array<uint32_t, kRandomTableSize> table{};
  uint64_t x = 0x5EEDF00DCAFEull;
  for (uint32_t& word : table)
  {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    word = static_cast<uint32_t>(z >> 48);
  }
  return table;
}

struct RandomState
{
  int index = 0;
  std::array<uint32_t, kRandomTableSize> table = MakeStartTable();
};

RandomState& State()
{
  static RandomState state;
  return state;
}

CCriticalSection& RandomLock()
{
  static CCriticalSection lock;
  return lock;
}

// One generator step; the caller holds the lock.
uint32_t Step(RandomState& state)
{
  int i = state.index;
  // The partner lies 103 places ahead, wrapping at 250: 0 pairs with 103, 146 with 249 and 147
  // with 0.
  int partner = i < kRandomTableSize - kTap ? i + kTap : i - (kRandomTableSize - kTap);
  state.table[i] ^= state.table[partner];
  state.index = i + 1 < kRandomTableSize ? i + 1 : 0;
  return state.table[i];
}

std::atomic<uint32_t> g_crtState{1};
}

void GetRandomState(int* index, uint32_t* table)
{
  // One lock covers index and table, so both belong to the same moment.
  CScopedLock lock(&RandomLock());
  *index = State().index;
  for (int i = 0; i < kRandomTableSize; ++i)
  {
    table[i] = State().table[i];
  }
}

void SetRandomState(int index, const uint32_t* table)
{
  CScopedLock lock(&RandomLock());
  // A remainder keeps the sign of its dividend, hence the second step: -1 becomes 249.
  State().index = (index % kRandomTableSize + kRandomTableSize) % kRandomTableSize;
  for (int i = 0; i < kRandomTableSize; ++i)
  {
    State().table[i] = table[i];
  }
}

void SeedRandom(unsigned seed)
{
  CScopedLock lock(&RandomLock());
  State().index = static_cast<int>(seed % kRandomTableSize); // the table stays as it is
}

int Random(int n)
{
  if (n <= 0)
  {
    return 0;
  }
  if (n > kLargestRange)
  {
    n = kLargestRange;
  }
  CScopedLock lock(&RandomLock());
  // The largest multiple of n within the range. For n = 10 it is 65530; higher candidates are
  // drawn again, so that no remainder is favoured.
  uint32_t limit = uint32_t(kLargestRange / n) * uint32_t(n);
  uint32_t candidate = 0;
  int attempts = 0;
  do
  {
    // This word is dropped: each attempt takes two steps, and changing that would alter the
    // sequence that follows a restored state.
    Step(State());
    candidate = Step(State());
  } while (candidate >= limit && ++attempts < kMostAttempts);
  return static_cast<int>(candidate % uint32_t(n));
}

unsigned RandomCrt(unsigned n)
{
  if (n == 0)
  {
    return 0;
  }
  uint32_t old = g_crtState.load(std::memory_order_relaxed);
  uint32_t next = 0;
  do
  {
    // A failed exchange reloads old, so next is computed again and no two draws use the same step.
    next = old * 1103515245u + 12345u;
  } while (!g_crtState.compare_exchange_weak(old, next, std::memory_order_relaxed));
  // Bits 16 to 30 give 0..32767 before the remainder is taken.
  return ((next >> 16) & 0x7FFF) % n;
}

void SeedRandomCrt(unsigned seed)
{
  g_crtState.store(seed, std::memory_order_relaxed);
}
