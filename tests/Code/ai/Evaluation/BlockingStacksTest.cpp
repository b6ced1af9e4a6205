/*
 * Checks how the memory of blocking stacks counts, orders, ages and saves its entries. Add takes
 * the turn, the blocked stack and the one blocking it. The results are read back through the
 * count, the first entry and the entry list.
 */
#include "ai/Evaluation/CAiBlockingStacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
CKelmoraID Id(uint32_t n)
{
  return CKelmoraID::FromValue(0x02200000u | n);
}

TEST(BlockingStacks, CountsRiseOnlyForAnotherBlockedStack)
{
  CAiBlockingStacks memory;
  std::string line;
  memory.Add(5, Id(1), Id(100), &line);
  char text[11] = {};
  Id(100).ToString(text);
  EXPECT_EQ(line, std::string("\t\tstack ") + text + " added to blocking stacks (1)");
  memory.Add(5, Id(1), Id(100));
  EXPECT_EQ(memory.GetCount(Id(100)), 1);
  memory.Add(6, Id(2), Id(100));
  EXPECT_EQ(memory.GetCount(Id(100)), 2);
  memory.Add(6, Id(2), Id(200));
  // The most frequent first; a new entry goes before those not above it.
  EXPECT_EQ(memory.First(), Id(100));
  // Stack 200 now has a count of 2, level with 100, and the one that rose last goes first.
  memory.Add(6, Id(3), Id(200));
  EXPECT_EQ(memory.First(), Id(200));
  memory.Remove(Id(200));
  EXPECT_EQ(memory.First(), Id(100));
  EXPECT_FALSE(memory.GetCount(Id(200)).has_value());
}

TEST(BlockingStacks, OldEntriesArePurged)
{
  CAiBlockingStacks memory;
  memory.Add(3, Id(1), Id(100));
  memory.Add(5, Id(1), Id(200));
  // The entry of turn 3 survives a purge at turn 5 and falls at turn 6.
  memory.Purge(5);
  EXPECT_EQ(memory.GetEntries().size(), 2u);
  memory.Purge(6);
  ASSERT_EQ(memory.GetEntries().size(), 1u);
  EXPECT_EQ(memory.First(), Id(200));
}

TEST(BlockingStacks, SavedIntoTheRecordAndBack)
{
  CAiBlockingStacks memory;
  for (uint32_t i = 0; i < 40; ++i)
  {
    memory.Add(static_cast<int>(i), Id(1), Id(100 + i));
  }
  // The fill shows which bytes Save leaves alone, such as the one at 3463.
  std::vector<unsigned char> record(CAiBlockingStacks::kRecordSize, 0xEE);
  memory.Save(record.data());
  EXPECT_EQ(record[4], 32);
  EXPECT_EQ(record[3463], 0xEE);
  CAiBlockingStacks loaded;
  loaded.Load(record.data());
  // Of the 40 entries the record takes the first 32.
  ASSERT_EQ(loaded.GetEntries().size(), 32u);
  for (std::size_t i = 0; i < 32; ++i)
  {
    EXPECT_EQ(loaded.GetEntries()[i].blockingId, memory.GetEntries()[i].blockingId);
    EXPECT_EQ(loaded.GetEntries()[i].count, memory.GetEntries()[i].count);
    EXPECT_EQ(loaded.GetEntries()[i].turn, memory.GetEntries()[i].turn);
    // The blocked stack does not come back from the record.
    EXPECT_FALSE(loaded.GetEntries()[i].lastBlocked.has_value());
  }
  // A damaged count reads no more than the record holds.
  record[4] = 0xFF;
  record[5] = 0xFF;
  loaded.Load(record.data());
  EXPECT_EQ(loaded.GetEntries().size(), 32u);
}
}
