#include "Platform/Os/CWakeWord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace
{
// Longer than any wait that a wake ends: a wait that runs this out lost its
// wake, and the watchdog will have fired.
constexpr std::uint32_t kLostWakeBound = 30000;

// Notes a hang: fires when Done has not come ten seconds after the start.
class Watchdog
{
public:
  Watchdog() : m_thread([this] { Guard(); }) {}
  ~Watchdog() { Done(); }
  void Done()
  {
    {
      std::lock_guard held(m_lock);
      m_done = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
      m_thread.join();
  }
  bool Fired() const { return m_fired; }

private:
  void Guard()
  {
    std::unique_lock held(m_lock);
    if (!m_changed.wait_for(held, std::chrono::seconds(10), [this] { return m_done; }))
      m_fired = true;
  }

  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_done = false;
  std::atomic<bool> m_fired{false};
  std::thread m_thread;
};

// Waits that run out their bound, enough for the waiter to stop watching
// the word and go straight to the kernel's sleep.
void StopWatching(CWakeWord& word)
{
  for (int i = 0; i < 8; ++i)
    word.Wait(word.Read(), 1);
}
}

TEST(WakeWord, BoundedWaitsRunOutAndAMovedWordEndsAWaitAtOnce)
{
  CWakeWord word;
  const std::uint32_t seen = word.Read();
  word.Wait(seen, 5); // nothing bumps: the bound ends it
  EXPECT_EQ(word.Read(), seen);
  word.Bump();
  EXPECT_NE(word.Read(), seen);
  Watchdog watchdog;
  word.Wait(seen, kLostWakeBound); // the word moved on already
  StopWatching(word);
  word.Wait(seen, kLostWakeBound);
  watchdog.Done();
  EXPECT_FALSE(watchdog.Fired());
}

// A bump that comes while the waiter sleeps in the kernel wakes it; the
// waiter has stopped watching, so only that wake can end its wait.
TEST(WakeWord, ABumpWakesAWaiterThatSleepsInTheKernel)
{
  CWakeWord word, ready;
  Watchdog watchdog;
  std::thread waiter(
      [&]
      {
        StopWatching(word);
        const std::uint32_t seen = word.Read();
        ready.Bump();
        word.Wait(seen, kLostWakeBound);
      });
  const std::uint32_t notReady = 0;
  while (ready.Read() == notReady)
    ready.Wait(notReady, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20)); // so that it sleeps, not merely watches
  word.Bump();
  waiter.join();
  watchdog.Done();
  EXPECT_FALSE(watchdog.Fired());
}

// Two threads hand a turn back and forth, each through the other's word:
// every way a bump can meet a waiter (before its look, while it watches,
// while it announces its sleep, in its sleep) happens many times over, and
// a single lost wake stalls the game.
TEST(WakeWord, PingPongLosesNoWake)
{
  constexpr int kTurns = 20000;
  CWakeWord toServer, toClient;
  std::atomic<int> turn{0}; // even: the client's, odd: the server's
  Watchdog watchdog;
  auto play = [&](CWakeWord& mine, CWakeWord& theirs, int parity)
  {
    for (;;)
    {
      const std::uint32_t seen = mine.Read();
      const int now = turn.load();
      if (now >= kTurns || watchdog.Fired())
        return;
      if (now % 2 != parity)
      {
        mine.Wait(seen, kLostWakeBound);
        continue;
      }
      turn.store(now + 1);
      theirs.Bump();
    }
  };
  std::thread server([&] { play(toServer, toClient, 1); });
  play(toClient, toServer, 0);
  toServer.Bump(); // the server may wait for a turn that never comes
  server.join();
  watchdog.Done();
  EXPECT_FALSE(watchdog.Fired());
  EXPECT_EQ(turn.load(), kTurns);
}
