#include "Platform/Os/CThreadQueue.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/WindowMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
std::vector<MSG> g_seen;

LRESULT Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  g_seen.push_back(msg);
  if (message == WM_DESTROY)
    PostQuitMessage(0);
  return DefWindowProc(hwnd, message, wParam, lParam);
}
}

TEST(MessageQueue, PostsFromAnotherThreadArriveInOrderAndQuitComesAfterThem)
{
  g_seen.clear();
  HWND window = CreateMessageWindow(Record, "test");
  const UINT named = RegisterWindowMessage("TEST_QUEUE_ORDER");
  std::thread poster(
      [&]
      {
        for (WPARAM i = 0; i < 500; ++i)
          EXPECT_TRUE(PostMessage(window, named, i, 0));
        PostMessage(window, WM_CLOSE, 0, 0);
      });
  MSG msg;
  while (GetMessage(&msg))
    DispatchMessage(&msg);
  poster.join();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(PostMessage(window, named, 0, 0));
  ASSERT_EQ(g_seen.size(), 502u); // 500 posts, WM_CLOSE, WM_DESTROY
  for (WPARAM i = 0; i < 500; ++i)
    EXPECT_EQ(g_seen[i].wParam, i);
  EXPECT_EQ(g_seen[500].message, WM_CLOSE);
  EXPECT_EQ(g_seen[501].message, WM_DESTROY);
}

TEST(MessageQueue, TimersFireOnlyWhenIdleAndNeverPileUp)
{
  g_seen.clear();
  HWND window = CreateMessageWindow(Record, "timers");
  ASSERT_EQ(SetTimer(window, 7, 20, nullptr), 7u);
  Sleep(90); // several periods pass without anyone looking
  PostMessage(window, WM_USER, 1, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_USER); // posted messages come first
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_FALSE(PeekMessage(&msg, true)); // one tick, not four

  const std::uint32_t start = timeGetTime();
  WaitMessage();
  EXPECT_GE(timeGetTime() - start, 10u);
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_TRUE(KillTimer(window, 7));
  EXPECT_FALSE(KillTimer(window, 7));
  DestroyWindow(window);
  EXPECT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_QUIT);
}

TEST(MessageQueue, RegisteredNamesShareOneNumberPerName)
{
  const UINT a = RegisterWindowMessage("KY_COMMANDQUEUE_TEST");
  EXPECT_GE(a, WM_REGISTERED_FIRST);
  EXPECT_LE(a, 0xFFFFu);
  EXPECT_EQ(RegisterWindowMessage("ky_commandqueue_test"), a);
  UINT fromThread = 0;
  std::thread([&] { fromThread = RegisterWindowMessage("KY_COMMANDQUEUE_TEST"); }).join();
  EXPECT_EQ(fromThread, a);
  EXPECT_NE(RegisterWindowMessage("ANOTHER_NAME_TEST"), a);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

// Mouse moves are merged: a newer one replaces the pending one, so a queue
// holds at most one; a lone move lets paint and a due timer go first, so a
// stream of moves starves neither; otherwise posted order holds.
TEST(MessageQueue, MouseMovesAreMergedAndStarveNeitherPaintNorTimers)
{
  HWND window = CreateMessageWindow(Record, "moves");
  std::thread poster(
      [&]
      {
        for (LPARAM i = 0; i < 1000; ++i)
          PostMessage(window, WM_MOUSEMOVE, 0, i);
        PostMessage(window, WM_USER, 0, 0);
      });
  poster.join();
  std::vector<std::pair<UINT, LPARAM>> taken;
  MSG msg;
  while (PeekMessage(&msg, true))
    taken.push_back({msg.message, msg.lParam});
  EXPECT_EQ(taken, (std::vector<std::pair<UINT, LPARAM>>{{WM_MOUSEMOVE, 999}, {WM_USER, 0}}));

  ASSERT_EQ(SetTimer(window, 3, 10, nullptr), 3u);
  Sleep(30);
  PostMessage(window, WM_MOUSEMOVE, 0, 1);
  InvalidateWindow(window);
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_PAINT);
  EndPaint(window);
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_TIMER);
  KillTimer(window, 3);
  PostMessage(window, WM_MOUSEMOVE, 0, 2);
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_MOUSEMOVE);
  EXPECT_EQ(msg.lParam, 2);
  EXPECT_FALSE(PeekMessage(&msg, true));
  DestroyWindow(window);
  while (PeekMessage(&msg, true))
  {
  }
}

TEST(MessageQueue, ABoundedWaitReturnsWithoutAMessage)
{
  // Nothing posted, no timer: the wait ends by its bound alone.
  WaitMessage(20);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, false));
}

namespace
{
// An event source that sleeps until it is woken or its bound passes, and
// records what the queue asked of it.
struct FakeEventSource
{
  std::mutex lock;
  std::condition_variable woken;
  bool wakeSent = false;
  int wakes = 0;
  std::vector<std::uint32_t> sleeps;
  bool sleptToTheBound = false; // an unbounded sleep ran out

  void Sleep(std::uint32_t most)
  {
    std::unique_lock held(lock);
    sleeps.push_back(most);
    // A sleep without bound stands in for the window system's wait; the
    // test ends it after ten seconds rather than hang.
    const auto bound = std::chrono::milliseconds(most == INFINITE ? 10000 : most);
    if (!woken.wait_for(held, bound, [this] { return wakeSent; }) && most == INFINITE)
      sleptToTheBound = true;
    wakeSent = false;
  }
  void Wake()
  {
    {
      std::lock_guard held(lock);
      ++wakes;
      wakeSent = true;
    }
    woken.notify_all();
  }
};

FakeEventSource* g_fakeSource = nullptr;

void WakeFakeSource()
{
  g_fakeSource->Wake();
}

MSG UserMessage(HWND window)
{
  MSG msg;
  msg.hwnd = window;
  msg.message = WM_USER;
  return msg;
}

void InstallFakeSource(CThreadQueue& queue, FakeEventSource& source)
{
  g_fakeSource = &source;
  queue.SetPump([] {}, [&source](std::uint32_t most) { source.Sleep(most); }, WakeFakeSource);
}
}

// The thread that owns the window sleeps in the window system's wait, not in
// slices of a few milliseconds; whatever another thread gives its queue
// wakes it there.
TEST(MessageQueue, AThreadSleepingInItsEventSourceIsWokenByAnotherThreadsWork)
{
  const HWND window = reinterpret_cast<HWND>(std::uintptr_t{0x51});
  const struct
  {
    const char* work;
    std::function<void(CThreadQueue&)> give;
  } cases[] = {
      {"a post", [window](CThreadQueue& q) { q.Post(UserMessage(window)); }},
      {"a quit", [](CThreadQueue& q) { q.PostQuit(3); }},
      {"a paint request", [window](CThreadQueue& q) { q.SetInvalid(window, true); }},
      {"a timer", [window](CThreadQueue& q) { q.SetTimer(window, 9, 10, nullptr); }},
  };
  for (const auto& c : cases)
  {
    auto queue = std::make_shared<CThreadQueue>();
    FakeEventSource source;
    InstallFakeSource(*queue, source);
    std::thread giver(
        [&]
        {
          // Until the owner sleeps in the source: work given before is
          // seen without a wake.
          for (;;)
          {
            std::lock_guard held(source.lock);
            if (!source.sleeps.empty())
              break;
          }
          c.give(*queue);
        });
    queue->Wait();
    giver.join();
    EXPECT_FALSE(source.sleptToTheBound) << c.work << " did not wake the sleeping owner";
    EXPECT_GE(source.wakes, 1) << c.work;
    ASSERT_FALSE(source.sleeps.empty()) << c.work;
    EXPECT_EQ(source.sleeps.front(), INFINITE) << c.work << ": nothing was due, so no bound";
    MSG msg;
    EXPECT_TRUE(queue->Peek(msg, true)) << c.work << " left nothing to take";
  }
}

TEST(MessageQueue, ADueTimerBoundsTheSleepInTheSourceAndTheOwnersPostsSendNoWake)
{
  const HWND window = reinterpret_cast<HWND>(std::uintptr_t{0x52});
  auto queue = std::make_shared<CThreadQueue>();
  FakeEventSource source;
  InstallFakeSource(*queue, source);
  ASSERT_TRUE(queue->SetTimer(window, 4, 40, nullptr));
  queue->Wait();
  ASSERT_FALSE(source.sleeps.empty());
  EXPECT_GT(source.sleeps.front(), 0u);
  EXPECT_LE(source.sleeps.front(), 40u) << "the sleep outlasted the timer";
  MSG msg;
  ASSERT_TRUE(queue->Peek(msg, true));
  EXPECT_EQ(msg.message, WM_TIMER);

  queue->Post(UserMessage(window));
  queue->SetInvalid(window, true);
  EXPECT_EQ(source.wakes, 0) << "the owner itself never sleeps while it posts";
}
