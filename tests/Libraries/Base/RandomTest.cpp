/*
 * Pins down the exact sequence of the shared random generator, whose state is an index and a table
 * of words. The tests that touch this state copy it into a SavedRandom first, so they can replay a
 * sequence or put the state back for whatever runs next. The last test covers the separate
 * RandomCrt generator, which is seeded on its own.
 */
#include "Base/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The constructor takes the copy, but nothing is put back on destruction: Restore has to be
// called.
struct SavedRandom
{
  int index = 0;
  uint32_t table[kRandomTableSize];
  SavedRandom() { GetRandomState(&index, table); }
  void Restore() const { SetRandomState(index, table); }
};

std::vector<int> Draw(int count, int n)
{
  std::vector<int> values;
  for (int i = 0; i < count; ++i)
  {
    values.push_back(Random(n));
  }
  return values;
}

int CurrentIndex()
{
  SavedRandom now;
  return now.index;
}
}

TEST(Random, RestoredStateRepeatsTheSequence)
{
  SavedRandom saved;
  std::vector<int> first = Draw(10, 1000);
  saved.Restore();
  EXPECT_EQ(Draw(10, 1000), first);
  for (int value : first)
  {
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1000);
  }
}

TEST(Random, TwoStepsPerAttemptWithTheTapsOfTheTable)
{
  SavedRandom saved;
  uint32_t table[kRandomTableSize];
  for (int i = 0; i < kRandomTableSize; ++i)
  {
    table[i] = uint32_t(i);
  }
  struct Case
  {
    int index;
    int n;
    int value;
    int indexAfter;
  };
  // Each attempt discards one step and takes the next: word(i) ^= word(i + 103)
  // below 147, word(i) ^= word(i - 147) from there on.
  for (const Case& c : {Case{0, 65535, 1 ^ 104, 2}, Case{0, 100, (1 ^ 104) % 100, 2},
                        Case{146, 1000, 147 ^ 0, 148}, Case{249, 65535, 0 ^ 103, 1}})
  {
    // Drawing changes the table, so each case loads it afresh. From index 249 the discarded step
    // is 249, the index wraps, and word 0 gives 0 ^ 103 = 103, leaving index 1.
    SetRandomState(c.index, table);
    EXPECT_EQ(Random(c.n), c.value) << c.index << " " << c.n;
    EXPECT_EQ(CurrentIndex(), c.indexAfter);
  }
  // A candidate at or above (65535 / n) * n is drawn again.
  table[1] = 50000;
  SetRandomState(0, table);
  // The limit is 65535 / 40000 * 40000 = 40000. The first candidate, 50000 ^ 104 = 49976, is over
  // it, so a second attempt uses steps 2 and 3 and gives 3 ^ 106 = 105.
  EXPECT_EQ(Random(40000), 3 ^ 106);
  EXPECT_EQ(CurrentIndex(), 4);
  saved.Restore();
}

TEST(Random, IndexIsReducedIntoTheTable)
{
  SavedRandom saved;
  // The remainder by 250 is never negative: -1 becomes 249, and -2147483648, whose plain remainder
  // is -148, becomes 102.
  for (auto [given, expected] :
       {std::pair{260, 10}, {249, 249}, {-1, 249}, {-250, 0}, {-2147483647 - 1, 102}})
  {
    SetRandomState(given, saved.table);
    EXPECT_EQ(CurrentIndex(), expected) << given;
  }
  saved.Restore();
}

TEST(Random, SeedKeepsTheTable)
{
  SavedRandom saved;
  SeedRandom(7);
  std::vector<int> first = Draw(5, 50);
  saved.Restore();
  // Seeds that differ by a multiple of 250 start at the same index, and Restore has brought back
  // the same table, so the draws agree.
  SeedRandom(7 + 2 * 250);
  EXPECT_EQ(Draw(5, 50), first);
  saved.Restore();
  SeedRandom(8);
  EXPECT_NE(Draw(5, 50), first);
}

TEST(Random, EdgeRanges)
{
  SavedRandom saved;
  SetRandomState(0, saved.table);
  EXPECT_EQ(Random(1), 0);
  // A range of 1 has one possible answer but still draws, two steps per attempt; ranges of 0 or
  // less leave the index alone.
  EXPECT_GE(CurrentIndex(), 2);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  int index = CurrentIndex();
  EXPECT_EQ(Random(0), 0); // no draw at all
  EXPECT_EQ(CurrentIndex(), index);
  for (int i = 0; i < 100; ++i)
  {
    int value = Random(1 << 30); // cut to the largest range, never hangs
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 65535);
  }
  saved.Restore();
}

TEST(RandomCrt, SeededAndBounded)
{
  SeedRandomCrt(42);
  std::vector<unsigned> first;
  for (int i = 0; i < 5; ++i)
  {
    first.push_back(RandomCrt(6));
  }
  SeedRandomCrt(42);
  for (unsigned value : first)
  {
    EXPECT_EQ(RandomCrt(6), value);
    EXPECT_LT(value, 6u);
  }
  EXPECT_EQ(RandomCrt(0), 0u);
}
