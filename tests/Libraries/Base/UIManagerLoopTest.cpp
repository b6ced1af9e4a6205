// Drives the real message loop on SDL's dummy video driver.
#include "Base/Shell/CUIManager.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/Clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
constexpr int kPosts = 300;
constexpr std::uint32_t kGiveUpMs = 8000;

struct LoopScript
{
  CUIManager* shell = nullptr;
  UINT countMessage = 0;
  std::uint32_t start = 0;

  // What the handlers saw.
  std::vector<std::uint32_t> tick55, tick0;
  int idlePassesA = 0, idlePassesC = 0, selfRemovingCalls = 0;
  int selfRemovingId = 0;
  std::vector<WPARAM> counted;
  std::vector<std::uint16_t> keys;
  int quitAsked = 0;
  bool allowQuit = false;
  int step = 0;

  bool IdleA()
  {
    ++idlePassesA;
    return false;
  }
  bool IdleSelfRemoving()
  {
    ++selfRemovingCalls;
    shell->RemoveIdleHandler(selfRemovingId);
    return false;
  }
  bool IdleC()
  {
    ++idlePassesC;
    return false;
  }
  void Timer55() { tick55.push_back(shell->GetTime()); }
  void Timer0() { tick0.push_back(shell->GetTime()); }
  void Count(WPARAM wParam, LPARAM) { counted.push_back(wParam); }
  void Key(std::uint16_t message, std::uint16_t vk, std::uint16_t, std::uint16_t)
  {
    if (message == WM_KEYDOWN)
      keys.push_back(vk);
  }
  bool Quit()
  {
    ++quitAsked;
    return allowQuit;
  }

  // Runs on the 55 ms timer too: moves the script on.
  void Step()
  {
    if (timeGetTime() - start > kGiveUpMs)
    {
      allowQuit = true;
      shell->PostMessage(WM_CLOSE, 0, 0);
      return;
    }
    switch (step)
    {
    case 0:
      if (counted.size() == kPosts && tick55.size() >= 4)
      {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = SDLK_F10;
        press.key.keysym.scancode = SDL_SCANCODE_F10;
        SDL_PushEvent(&press);
        ++step;
      }
      break;
    case 1:
      if (!keys.empty())
      {
        shell->PostMessage(WM_CLOSE, 0, 0); // refused
        ++step;
      }
      break;
    case 2:
      if (quitAsked == 1)
      {
        allowQuit = true;
        shell->PostMessage(WM_CLOSE, 0, 0);
        ++step;
      }
      break;
    default:
      break;
    }
  }
};
}

TEST(UIManagerLoop, RunsTimersIdleHandlersPostsKeysAndQuit)
{
  ASSERT_TRUE(CUIManager::Create("Loop test"));
  EXPECT_FALSE(CUIManager::Create("Second")); // one shell per process
  SmartPtr<CUIManager> shell = CUIManager::Get();
  ASSERT_TRUE(shell);
  ASSERT_NE(shell->GetWindow(), nullptr);

  LoopScript script;
  script.shell = shell.Get();
  script.start = timeGetTime();
  script.countMessage = RegisterNamedMessage("TEST_LOOP_COUNT");
  const std::uint32_t created = shell->GetTime();

  EXPECT_EQ(shell->AddIdleHandler(new CIdleHandlerTempl<LoopScript>(&script, &LoopScript::IdleA)), 1);
  script.selfRemovingId =
      shell->AddIdleHandler(new CIdleHandlerTempl<LoopScript>(&script, &LoopScript::IdleSelfRemoving));
  EXPECT_EQ(script.selfRemovingId, 2);
  EXPECT_EQ(shell->AddIdleHandler(new CIdleHandlerTempl<LoopScript>(&script, &LoopScript::IdleC)), 3);
  shell->AddMsgHandler(script.countMessage, new CMsgHandlerTempl<LoopScript>(&script, &LoopScript::Count));
  shell->AddKeyHandler(new CKeyHandlerTempl<LoopScript>(&script, &LoopScript::Key));
  shell->AddQuitHandler(new CQuitHandlerTempl<LoopScript>(&script, &LoopScript::Quit));
  EXPECT_EQ(shell->AddTimer(new CTimerHandlerTempl<LoopScript>(&script, &LoopScript::Timer55), 55), 1);
  EXPECT_EQ(shell->AddTimer(new CTimerHandlerTempl<LoopScript>(&script, &LoopScript::Timer0), 0), 2);
  shell->AddTimer(new CTimerHandlerTempl<LoopScript>(&script, &LoopScript::Step), 0);

  std::thread worker(
      [&script]
      {
        SmartPtr<CUIManager> fromWorker = CUIManager::Get();
        for (int i = 0; i < kPosts; ++i)
          EXPECT_TRUE(fromWorker->PostMessage(script.countMessage, static_cast<WPARAM>(i), 0));
      });

  const int code = shell->Run();
  worker.join();

  EXPECT_EQ(code, 0);
  EXPECT_EQ(shell->GetWindow(), nullptr);
  EXPECT_FALSE(shell->PostMessage(script.countMessage, 0, 0));
  EXPECT_LT(timeGetTime() - script.start, kGiveUpMs) << "the script gave up";

  // Every post arrived, in order.
  ASSERT_EQ(script.counted.size(), static_cast<std::size_t>(kPosts));
  for (int i = 0; i < kPosts; ++i)
    EXPECT_EQ(script.counted[i], static_cast<WPARAM>(i));

  // The idle handler that removed itself ran once and did not stop the others.
  EXPECT_EQ(script.selfRemovingCalls, 1);
  EXPECT_GT(script.idlePassesA, 1);
  EXPECT_EQ(script.idlePassesA, script.idlePassesC);

  // The 55 ms timer runs at most once per interval of loop time stamps; the
  // interval-0 timer runs on every tick, never in the pass it was added.
  ASSERT_GE(script.tick55.size(), 4u);
  for (std::size_t i = 1; i < script.tick55.size(); ++i)
    EXPECT_GE(script.tick55[i] - script.tick55[i - 1], 55u);
  ASSERT_FALSE(script.tick0.empty());
  EXPECT_GT(script.tick0.front() - created, 0u);
  for (std::size_t i = 1; i < script.tick0.size(); ++i)
    EXPECT_GT(script.tick0[i] - script.tick0[i - 1], 0u);
  EXPECT_GE(script.tick0.size(), script.tick55.size());

  // F10 reached the key handlers as virtual key 121; the refused quit kept
  // the loop running until the second close.
  EXPECT_EQ(script.keys, std::vector<std::uint16_t>{121});
  EXPECT_EQ(script.quitAsked, 2);

  shell.Reset();
  CUIManager::Destroy();
  EXPECT_FALSE(CUIManager::Get());
}

namespace
{
struct InputProbe
{
  std::vector<std::uint16_t> keys;
  int moves = 0;
  int buttons = 0;
  std::vector<bool> activations;
  std::vector<WPARAM> characters;
  void Key(std::uint16_t, std::uint16_t vk, std::uint16_t, std::uint16_t) { keys.push_back(vk); }
  void Move(std::uint16_t, const POINT& point)
  {
    ++moves;
    EXPECT_EQ(point.x, 600);
    EXPECT_EQ(point.y, 470);
  }
  void Button(std::uint16_t message, std::uint16_t, const POINT&)
  {
    EXPECT_EQ(message, WM_LBUTTONDOWN);
    ++buttons;
  }
  void Activate(bool active) { activations.push_back(active); }
  void Character(WPARAM byte, LPARAM) { characters.push_back(byte); }
};
}

TEST(UIManagerLoop, MinimisedWindowDropsInputUntilRestored)
{
  ASSERT_TRUE(CUIManager::Create("Input test"));
  SmartPtr<CUIManager> shell = CUIManager::Get();
  InputProbe probe;
  shell->AddKeyHandler(new CKeyHandlerTempl<InputProbe>(&probe, &InputProbe::Key));
  shell->AddMouseHandler(new CMouseHandlerTempl<InputProbe>(&probe, &InputProbe::Move));
  shell->AddButtonHandler(new CButtonHandlerTempl<InputProbe>(&probe, &InputProbe::Button));
  shell->AddAppActHandler(new CAppActHandlerTempl<InputProbe>(&probe, &InputProbe::Activate));
  shell->AddMsgHandler(WM_CHAR, new CMsgHandlerTempl<InputProbe>(&probe, &InputProbe::Character));

  const LPARAM point = MakeLParam(600, 470);
  const struct
  {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } script[] = {
      {WM_SIZE, SIZE_MINIMIZED, 0},   {WM_ACTIVATEAPP, 0, 0},     {WM_KEYDOWN, 'A', 1},
      {WM_MOUSEMOVE, 0, point},       {WM_LBUTTONDOWN, 1, point}, {WM_SIZE, SIZE_RESTORED, 0},
      {WM_ACTIVATEAPP, 1, 0},         {WM_ACTIVATEAPP, 1, 0},     {WM_KEYDOWN, 'B', 1},
      {WM_MOUSEMOVE, 0, point},       {WM_LBUTTONDOWN, 1, point}, {WM_SYSKEYDOWN, VK_MENU, 0},
      {WM_SYSCOMMAND, SC_KEYMENU, 0}, {WM_UNICHAR, 'a', 0},       {WM_UNICHAR, 0x20AC, 0},
      {WM_UNICHAR, 0x2591, 0},        {WM_UNICHAR, 0, 0},         {WM_CLOSE, 0, 0},
  };
  for (const auto& step : script)
    ASSERT_TRUE(shell->PostMessage(step.message, step.wParam, step.lParam));
  EXPECT_EQ(shell->Run(), 0);

  EXPECT_EQ(probe.keys, std::vector<std::uint16_t>{'B'});
  EXPECT_EQ(probe.moves, 1);
  EXPECT_EQ(probe.buttons, 1);
  EXPECT_EQ(probe.activations, (std::vector<bool>{false, true})); // a repeated state is not reported
  // Typed characters arrive as their Windows-1252 byte; those the set lacks do not arrive.
  EXPECT_EQ(probe.characters, (std::vector<WPARAM>{'a', 0x80}));
  shell.Reset();
  CUIManager::Destroy();
}

// Another thread posts to the shell while the player closes the window: its
// posts are taken until the window is destroyed and refused after, never
// reading a window object that the main thread is freeing.
TEST(UIManagerLoop, PostsFromAnotherThreadRaceTheWindowsDestruction)
{
  ASSERT_TRUE(CUIManager::Create("Race test"));
  SmartPtr<CUIManager> shell = CUIManager::Get();
  const UINT ping = RegisterNamedMessage("TEST_LOOP_PING");
  std::atomic<bool> refused{false};
  std::atomic<int> posted{0};
  std::thread poster(
      [&]
      {
        while (!refused)
        {
          if (shell->PostMessage(ping, 0, 0))
            ++posted;
          else
            refused = true;
        }
      });
  while (posted < 100)
    std::this_thread::yield();
  ASSERT_TRUE(shell->PostMessage(WM_CLOSE, 0, 0));
  EXPECT_EQ(shell->Run(), 0);
  poster.join();
  EXPECT_TRUE(refused);
  EXPECT_EQ(shell->GetWindow(), nullptr);
  EXPECT_FALSE(shell->PostMessage(ping, 0, 0));
  shell.Reset();
  CUIManager::Destroy();
}

namespace
{
// An idle handler that animates (always has work), animates at its own
// frame time (names the time its next frame is due) or stands still, and
// the 55 ms tick beside it, over 400 ms of the loop's clock.
struct PaceProbe
{
  CUIManager* shell = nullptr;
  bool moving = false;
  std::uint32_t framePeriod = 0; // 0: names no time
  std::uint32_t start = 0;
  int passes = 0;
  int ticks = 0;
  std::uint32_t nextFrame = 0;
  std::vector<std::uint32_t> frames;
  bool Idle()
  {
    ++passes;
    if (framePeriod == 0)
      return moving;
    const std::uint32_t now = shell->GetTime();
    if (static_cast<std::int32_t>(now - nextFrame) >= 0)
    {
      frames.push_back(now);
      nextFrame += framePeriod;
    }
    shell->IdleDueAt(nextFrame);
    return false;
  }
  void Tick()
  {
    ++ticks;
    if (shell->GetTime() - start >= 400)
      shell->PostMessage(WM_CLOSE, 0, 0);
  }
};

PaceProbe RunPaceProbe(bool moving, std::uint32_t framePeriod = 0)
{
  PaceProbe probe;
  EXPECT_TRUE(CUIManager::Create("Pace test"));
  SmartPtr<CUIManager> shell = CUIManager::Get();
  probe.shell = shell.Get();
  probe.moving = moving;
  probe.framePeriod = framePeriod;
  probe.start = shell->GetTime();
  probe.nextFrame = probe.start + framePeriod;
  shell->AddIdleHandler(new CIdleHandlerTempl<PaceProbe>(&probe, &PaceProbe::Idle));
  shell->AddTimer(new CTimerHandlerTempl<PaceProbe>(&probe, &PaceProbe::Tick), 55);
  EXPECT_EQ(shell->Run(), 0);
  shell.Reset();
  CUIManager::Destroy();
  return probe;
}
}

// Something that moves is called again with each frame, without input, and
// between frames the loop sleeps instead of spinning; with nothing moving
// the loop wakes only for its messages and timers.
TEST(UIManagerLoop, PacesMovingIdleWorkByFramesAndSleepsWhenStill)
{
  const PaceProbe moving = RunPaceProbe(true);
  ASSERT_GT(moving.ticks, 0);
  EXPECT_GE(moving.passes, 2 * moving.ticks) << "the loop waited for the tick instead of the next frame";
  EXPECT_LE(moving.passes, 400 / 10 + 4 * moving.ticks + 10) << "the loop spun between frames";

  const PaceProbe still = RunPaceProbe(false);
  ASSERT_GT(still.ticks, 0);
  EXPECT_LE(still.passes, 4 * still.ticks + 10) << "the still loop did not sleep";
}

// An animation that names when its next frame is due keeps its own frame
// time, between the 55 ms ticks too, and the loop sleeps until that time
// instead of looking every few milliseconds.
TEST(UIManagerLoop, AnIdleStepThatNamesItsNextFrameIsWokenForItAndNotBefore)
{
  constexpr std::uint32_t kPeriod = 25;
  const PaceProbe probe = RunPaceProbe(false, kPeriod);
  ASSERT_GT(probe.ticks, 0);
  ASSERT_FALSE(probe.frames.empty());
  EXPECT_GT(probe.frames.size(), static_cast<std::size_t>(probe.ticks))
      << "the frames waited for the 55 ms tick instead of their own time";
  EXPECT_LE(static_cast<std::size_t>(probe.passes), 2 * probe.frames.size() + 4 * probe.ticks + 10)
      << "the loop looked between the frames";
}
