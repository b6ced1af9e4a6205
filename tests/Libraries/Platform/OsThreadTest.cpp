#include "Platform/Os/CEvent.h"
#include "Platform/Os/COsThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

// The number a thread is given when it starts is the one it finds for
// itself, unique among the process's threads, and the caller knows it before
// the body has run; a joined thread starts again under a new number.
TEST(OsThread, NumberGivenAtStartIsTheThreadsOwn)
{
  COsThread first;
  COsThread second;
  CEvent release(true);
  std::atomic<std::uint64_t> firstSeen{0};
  std::atomic<std::uint64_t> secondSeen{0};
  ASSERT_TRUE(first.Start(
      [&]
      {
        release.Wait(INFINITE);
        firstSeen = COsThread::CurrentId();
        return 3;
      }));
  ASSERT_TRUE(second.Start(
      [&]
      {
        release.Wait(INFINITE);
        secondSeen = COsThread::CurrentId();
        return 4;
      }));
  const std::uint64_t firstId = first.Id();
  const std::uint64_t secondId = second.Id();
  EXPECT_NE(firstId, 0u);
  EXPECT_NE(firstId, secondId);
  EXPECT_NE(firstId, COsThread::CurrentId());
  EXPECT_NE(secondId, COsThread::CurrentId());
  EXPECT_FALSE(first.Start([] { return 0; })) << "a thread still held";
  release.Set();
  ASSERT_TRUE(first.Join(INFINITE));
  ASSERT_TRUE(second.Join(INFINITE));
  EXPECT_EQ(firstSeen, firstId);
  EXPECT_EQ(secondSeen, secondId);
  EXPECT_EQ(first.ExitCode(), 3);
  EXPECT_EQ(second.ExitCode(), 4);

  ASSERT_TRUE(first.Start([] { return static_cast<int>(COsThread::CurrentId() % 1000); }));
  const std::uint64_t again = first.Id();
  ASSERT_TRUE(first.Join(INFINITE));
  EXPECT_NE(again, firstId);
  EXPECT_NE(again, secondId);
  EXPECT_EQ(first.ExitCode(), static_cast<int>(again % 1000));
}
