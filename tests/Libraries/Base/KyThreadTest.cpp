/*
 * Runs real threads with their own windows and checks starting, message handlers, timers and
 * stopping. The test thread posts numbered messages, the handlers record them in seen, and atomic
 * counters show how often the overrides ran. Handlers are added before Start(), whereas timers
 * need the window and so are added from OnInit(). After Stop() the records are compared with what
 * was posted.
 */
#include "Base/Shell/CKyThread.h"
#include "Base/Shell/CUIManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
class TestThread : public CKyThread
{
public:
  explicit TestThread(bool initOk = true) : CKyThread(10), m_initOk(initOk) {}
  // Stopping here rather than leaving it to the base destructor matters: by then the overrides and
  // the members they use would already be gone.
  ~TestThread() override { Stop(); }

  bool OnInit() override
  {
    CKyThread::OnInit();
    ++inits;
    return m_initOk;
  }
  void OnExit() override { ++exits; }
  void OnTimer() override { ++ticks; }

  void First(WPARAM wParam, LPARAM) { Record(1, wParam); }
  void Second(WPARAM wParam, LPARAM) { Record(2, wParam); }
  // The lock guards seen while the thread runs; the test reads it without the lock, but not before
  // Stop().
  void Record(int who, WPARAM wParam)
  {
    std::lock_guard lock(mutex);
    seen.emplace_back(who, wParam);
  }

  std::atomic<int> inits{0}, exits{0}, ticks{0};
  std::mutex mutex;
  std::vector<std::pair<int, WPARAM>> seen;

private:
  bool m_initOk;
};
}

TEST(KyThread, StartsOnceRunsHandlersInOrderAndStops)
{
  TestThread thread;
  thread.Stop(); // never started: nothing happens
  EXPECT_FALSE(thread.IsRunning());

  const UINT message = RegisterNamedMessage("TEST_THREAD_WORK");
  EXPECT_EQ(
      thread.AddMsgHandler(
          SmartPtr<CMsgHandler>(new CMsgHandlerTempl<TestThread>(&thread, &TestThread::First)), message),
      1);
  EXPECT_EQ(
      thread.AddMsgHandler(
          SmartPtr<CMsgHandler>(new CMsgHandlerTempl<TestThread>(&thread, &TestThread::Second)), message),
      2);
  // No window before the start: no timer.
  EXPECT_EQ(thread.AddTimer(SmartPtr<CTimerHandler>(), 10), 0);

  ASSERT_TRUE(thread.Start());
  EXPECT_TRUE(thread.IsRunning());
  EXPECT_NE(thread.GetWindow(), nullptr);
  EXPECT_FALSE(thread.Start()); // running already
  // The count is right as soon as Start() returns, so Start() has to wait for OnInit().
  EXPECT_EQ(thread.inits, 1);

  constexpr int kPosts = 200;
  for (int i = 0; i < kPosts; ++i)
    ASSERT_TRUE(thread.PostMessage(message, static_cast<WPARAM>(i), 0));
  while (thread.ticks < 2)
    std::this_thread::yield();
  thread.Stop();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(thread.GetWindow(), nullptr);
  EXPECT_EQ(thread.exits, 1);
  EXPECT_FALSE(thread.PostMessage(message, 0, 0));

  // Both handlers of the number ran for every post, first before second.
  ASSERT_EQ(thread.seen.size(), 2u * kPosts);
  // Each post leaves two neighbouring records: post 5 is at 10 for First and at 11 for Second.
  for (int i = 0; i < kPosts; ++i)
  {
    EXPECT_EQ(thread.seen[2 * i], std::make_pair(1, static_cast<WPARAM>(i)));
    EXPECT_EQ(thread.seen[2 * i + 1], std::make_pair(2, static_cast<WPARAM>(i)));
  }

  // A stopped thread starts again.
  ASSERT_TRUE(thread.Start());
  EXPECT_EQ(thread.inits, 2);
  thread.Stop();
  EXPECT_EQ(thread.exits, 2);
}

TEST(KyThread, FailedInitIsReportedAndSkipsExit)
{
  TestThread thread(false);
  // The false from OnInit() has to come back through Start().
  EXPECT_FALSE(thread.Start());
  EXPECT_EQ(thread.inits, 1);
  EXPECT_EQ(thread.exits, 0);
  EXPECT_FALSE(thread.IsRunning());
}

namespace
{
// A thread that adds timers from its own OnInit, where the window exists.
class TimerProbe : public CKyThread
{
public:
  TimerProbe() : CKyThread(1000) {}
  ~TimerProbe() override { Stop(); }
  bool OnInit() override
  {
    // One past the longest period accepted: the refusal gives 0 and uses up no id, so the next
    // timer gets 2.
    tooLong =
        AddTimer(SmartPtr<CTimerHandler>(new CTimerHandlerTempl<TimerProbe>(this, &TimerProbe::Tick)), 60001);
    longest =
        AddTimer(SmartPtr<CTimerHandler>(new CTimerHandlerTempl<TimerProbe>(this, &TimerProbe::Tick)), 60000);
    // A period of 0 is accepted too and still ticks.
    fast = AddTimer(SmartPtr<CTimerHandler>(new CTimerHandlerTempl<TimerProbe>(this, &TimerProbe::Tick)), 0);
    return true;
  }
  void OnTimer() override {}
  void Tick() { ++ticks; }

  // Starting at -1 keeps a refused timer, which gives 0, apart from an OnInit() that did not run.
  int tooLong = -1, longest = -1, fast = -1;
  std::atomic<int> ticks{0};
};
}

TEST(KyThread, TimerPeriodsAboveOneMinuteAreRefused)
{
  TimerProbe probe;
  ASSERT_TRUE(probe.Start());
  EXPECT_EQ(probe.tooLong, 0);
  EXPECT_EQ(probe.longest, 2); // the periodic timer took id 1
  EXPECT_EQ(probe.fast, 3);
  while (probe.ticks < 3)
    std::this_thread::yield();
  probe.Stop();
}
