/*
 * Checks when the shared SmartPtr and the single-owner OwnerPtr delete their object. Tracked
 * objects add one to a counter in the test as they die, so each expectation on the counter tells
 * whether a deletion came too early, too late or twice. Two of the tests also copy and drop
 * holders on several threads.
 */
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// The counter belongs to the test and must outlive the object. The virtual destructor lets a
// Derived be deleted, and counted, through a Tracked pointer.
struct Tracked
{
  explicit Tracked(int* deaths) : m_deaths(deaths) {}
  virtual ~Tracked() { ++*m_deaths; }
  int* m_deaths;
};

struct Derived : Tracked
{
  using Tracked::Tracked;
};
}

TEST(SmartPtr, LastOwnerDeletes)
{
  int deaths = 0;
  SmartPtr<Tracked> a(new Tracked(&deaths));
  SmartPtr<Tracked> b = a;
  EXPECT_EQ(a.UseCount(), 2);
  a.Reset();
  EXPECT_EQ(deaths, 0);
  EXPECT_FALSE(a);
  b.Reset(new Tracked(&deaths)); // the old object goes after the new one is held
  EXPECT_EQ(deaths, 1);
  const SmartPtr<Tracked>& self = b;
  // b is the sole holder here, so an assignment that let go of the old object before taking the
  // new one would delete it.
  b = self; // assignment to itself
  EXPECT_EQ(b.UseCount(), 1);
  SmartPtr<Tracked> c;
  c = std::move(b);
  EXPECT_FALSE(b);
  c.Reset();
  EXPECT_EQ(deaths, 2);
}

TEST(SmartPtr, SharesThroughBaseAndCast)
{
  int deaths = 0;
  {
    SmartPtr<Derived> d(new Derived(&deaths));
    SmartPtr<Tracked> base = d;
    SmartPtr<Derived> back = base.DynamicCast<Derived>();
    EXPECT_EQ(back.Get(), d.Get());
    EXPECT_EQ(d.UseCount(), 3);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(SmartPtr, CountIsSafeAcrossThreads)
{
  int deaths = 0;
  SmartPtr<Tracked> shared(new Tracked(&deaths));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
  {
    threads.emplace_back(
        [shared]
        {
          // The 4 threads make and drop 80000 copies in total; one lost update would leave the
          // count different from 1 after the joins.
          for (int i = 0; i < 20000; ++i)
          {
            SmartPtr<Tracked> copy = shared;
          }
        });
  }
  for (auto& thread : threads)
  {
    thread.join();
  }
  EXPECT_EQ(shared.UseCount(), 1);
  shared.Reset();
  EXPECT_EQ(deaths, 1);
}

TEST(SmartPtr, ReleaseSoleOnlyFromTheLastHolder)
{
  int deaths = 0;
  SmartPtr<Tracked> owner(new Tracked(&deaths));
  Tracked* object = owner.Get();
  {
    // Shared, here and on other threads: refused, nothing changes.
    SmartPtr<Tracked> other = owner;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
    {
      threads.emplace_back([copy = owner]() mutable { copy.Reset(); });
    }
    // owner and other both hold on until the threads are joined, so the count cannot fall below 2
    // whatever the timing.
    EXPECT_EQ(other.ReleaseSole(), nullptr);
    for (auto& thread : threads)
    {
      thread.join();
    }
    EXPECT_EQ(owner.Get(), object);
    EXPECT_EQ(owner.UseCount(), 2);
  }
  // The last holder gives the object up without deleting it and is empty.
  EXPECT_EQ(owner.ReleaseSole(), object);
  EXPECT_FALSE(owner);
  EXPECT_EQ(owner.UseCount(), 0);
  EXPECT_EQ(owner.ReleaseSole(), nullptr);
  owner.Reset();
  EXPECT_EQ(deaths, 0);
  delete object;
  EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, ResetDeletesTheOldObjectOnly)
{
  int deaths = 0;
  Tracked* first = new Tracked(&deaths);
  OwnerPtr<Tracked> p(first);
  // Resetting to the pointer already held must not delete it, or p would be left with a dead
  // object.
  p.Reset(first);
  EXPECT_EQ(deaths, 0);
  p.Reset(new Derived(&deaths));
  EXPECT_EQ(deaths, 1);
  OwnerPtr<Tracked> q(std::move(p));
  EXPECT_FALSE(p);
  q.Reset();
  EXPECT_EQ(deaths, 2);
  OwnerPtr<Tracked> fromDerived = OwnerPtr<Derived>(new Derived(&deaths));
  // Release gives up ownership, so the test deletes the object itself and the counter rises just
  // once.
  Tracked* kept = fromDerived.Release();
  delete kept;
  EXPECT_EQ(deaths, 3);
}
