/*
 * Checks the platform's critical section, scoped lock, performance counter and program path
 * through their public calls. The lock tests ask a second thread whether the section can be
 * entered, because the thread that holds it may enter again and so learns nothing from trying.
 */
#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Os/PerformanceCounter.h"
#include "Platform/Os/ProgramPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace
{
// Whether another thread can enter the section now (it leaves again at once).
bool FreeForAnotherThread(CCriticalSection& section)
{
  bool entered = false;
  std::thread other(
      [&]
      {
        // Enter and leave both happen on the new thread, since a section belongs to the thread
        // that entered it. The join comes before entered is read, so a plain bool is enough.
        entered = section.TryEnter();
        if (entered)
          section.Leave();
      });
  other.join();
  return entered;
}
}

TEST(CriticalSection, ReentrantAndExclusive)
{
  CCriticalSection section;
  section.Enter();
  section.Enter(); // the holder may enter again
  EXPECT_FALSE(FreeForAnotherThread(section));
  section.Leave();
  EXPECT_FALSE(FreeForAnotherThread(section)); // entered twice, left once
  section.Leave();
  EXPECT_TRUE(FreeForAnotherThread(section));
}

TEST(ScopedLock, LocksWhenMadeAndLockAndUnlockAreSafeToRepeat)
{
  CCriticalSection section;
  {
    CScopedLock lock(&section);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(FreeForAnotherThread(section));
    // If Lock entered again here while Unlock left just once, the final check would find the
    // section still held.
    lock.Lock();
    EXPECT_TRUE(lock.IsLocked());
    lock.Unlock();
    lock.Unlock();
    EXPECT_FALSE(lock.IsLocked());
    lock.Lock();
  } // the destructor leaves the section once
  EXPECT_TRUE(FreeForAnotherThread(section));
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
  // The size counts the terminating zero: a path of 20 characters fits in 21 bytes, and 20 are
  // refused below.
  EXPECT_TRUE(GetProgramPath(exact, length + 1));
  EXPECT_EQ(copy, exact);
  char tooSmall[4096];
  std::memset(tooSmall, 'x', sizeof(tooSmall));
  EXPECT_FALSE(GetProgramPath(tooSmall, length));
  EXPECT_EQ(tooSmall[0], 0);
  EXPECT_EQ(tooSmall[length], 'x'); // nothing written past the given size
  EXPECT_FALSE(GetProgramPath(nullptr, 10));
}
