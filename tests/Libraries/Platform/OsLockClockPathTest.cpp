#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Os/PerformanceCounter.h"
#include "Platform/Os/ProgramPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

TEST(CriticalSection, ReentrantAndExclusive)
{
  CCriticalSection section;
  section.Enter();
  section.Enter(); // the holder may enter again
  bool otherGotIt = true;
  std::thread other([&] { otherGotIt = section.TryEnter(); });
  other.join();
  EXPECT_FALSE(otherGotIt);
  section.Leave();
  section.Leave();
  std::thread later(
      [&]
      {
        otherGotIt = section.TryEnter();
        if (otherGotIt)
        {
          section.Leave();
        }
      });
  later.join();
  EXPECT_TRUE(otherGotIt);
}

TEST(ScopedLock, LockAndUnlockAreSafeToRepeat)
{
  CCriticalSection section;
  {
    CScopedLock lock(&section);
    EXPECT_FALSE(lock.IsLocked());
    lock.Lock();
    lock.Lock();
    EXPECT_TRUE(lock.IsLocked());
    lock.Unlock();
    lock.Unlock();
    EXPECT_FALSE(lock.IsLocked());
    lock.Lock();
  } // the destructor leaves the section once
  bool free = false;
  std::thread other(
      [&]
      {
        free = section.TryEnter();
        if (free)
        {
          section.Leave();
        }
      });
  other.join();
  EXPECT_TRUE(free);
}

TEST(PerformanceCounter, MonotonicWithAFrequency)
{
  int64_t frequency = 0, first = 0, second = 0;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_GT(frequency, 1000);
  ASSERT_TRUE(QueryPerformanceCounter(&first));
  ASSERT_TRUE(QueryPerformanceCounter(&second));
  EXPECT_GE(second, first);
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

TEST(ProgramPath, BoundedCopy)
{
  char path[4096];
  ASSERT_TRUE(GetProgramPath(path, sizeof(path)));
  EXPECT_EQ(path[0], '/');
  size_t length = std::strlen(path);
  std::string copy(path);

  char exact[4096];
  EXPECT_TRUE(GetProgramPath(exact, length + 1));
  EXPECT_EQ(copy, exact);
  char tooSmall[4096];
  std::memset(tooSmall, 'x', sizeof(tooSmall));
  EXPECT_FALSE(GetProgramPath(tooSmall, length));
  EXPECT_EQ(tooSmall[0], 0);
  EXPECT_EQ(tooSmall[length], 'x'); // nothing written past the given size
  EXPECT_FALSE(GetProgramPath(nullptr, 10));
}
