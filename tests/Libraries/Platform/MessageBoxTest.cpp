#include "Platform/Os/MessageBox.h"
#include "Platform/Os/PlatformLog.h"
#include "Platform/Os/WindowMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::vector<std::string> g_lines;
void Capture(const char* line)
{
  g_lines.emplace_back(line);
}
}

TEST(MessageBox, WithoutADisplayLogsTheTextAndAnswersTheDefault)
{
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SetPlatformLogSink(Capture);
  g_lines.clear();
  const struct
  {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_YESNO, IDYES},
               {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_OKCANCEL | MB_DEFBUTTON3, IDOK}, // no third button: the first
               {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
               {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY}};
  for (const auto& c : cases)
    EXPECT_EQ(MessageBox(nullptr, "Impossible d'initialiser", "Caption", c.type), c.answer) << c.type;
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(g_lines.size(), std::size(cases));
  EXPECT_NE(g_lines[0].find("Impossible d'initialiser"), std::string::npos);
  EXPECT_NE(g_lines[0].find("Caption"), std::string::npos);
}

namespace
{
std::atomic<int> g_pings{0};
std::atomic<int> g_ticks{0};

// Counts the posts; one with wParam 1 asks the thread's loop to end.
LRESULT CountPings(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_USER)
  {
    ++g_pings;
    if (wParam == 1)
      PostQuitMessage(7);
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void CountTick(HWND, UINT, UINT_PTR, std::uint32_t)
{
  ++g_ticks;
}
}

// While a modal box is up, its thread keeps dispatching what other threads
// post to it and its timers (network reception and the server's timer go
// on behind an error box); a quit that arrives meanwhile waits for the box.
TEST(MessageBox, TheModalLoopKeepsPostsAndTimersRunning)
{
  g_pings = 0;
  g_ticks = 0;
  HWND window = CreateMessageWindow(CountPings, "modal");
  ASSERT_EQ(SetTimer(window, 5, 10, CountTick), 5u);
  const int answer = RunModalLoop(
      [window]
      {
        // The "user" reads the box until the thread behind it has handled
        // two posts from here and a few timer ticks.
        PostMessage(window, WM_USER, 0, 0);
        PostMessage(window, WM_USER, 1, 0);
        while (g_pings < 2 || g_ticks < 3)
          std::this_thread::yield();
        return IDRETRY;
      });
  EXPECT_EQ(answer, IDRETRY);
  EXPECT_EQ(g_pings, 2);
  EXPECT_GE(g_ticks, 3);
  KillTimer(window, 5);
  DestroyWindow(window);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, true));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 7u);
}

// A window procedure runs on its own thread only: SendMessage from another
// thread is refused with 0 and says so in the log, never answered in silence.
TEST(WindowMessages, SendMessageToAnotherThreadsWindowIsRefusedLoudly)
{
  g_pings = 0;
  HWND window = CreateMessageWindow(CountPings, "sent");
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0);
  EXPECT_EQ(g_pings, 1);
  g_lines.clear();
  SetPlatformLogSink(Capture);
  std::thread([window] { EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 0); }).join();
  SetPlatformLogSink(nullptr);
  EXPECT_EQ(g_pings, 1);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_NE(g_lines[0].find("another thread"), std::string::npos) << g_lines[0];
  DestroyWindow(window);
}

TEST(MessageBox, WorkRegisteredToSettleRunsBeforeEveryBoxUntilRemoved)
{
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::vector<std::string> order;
  const int first = AddBeforeMessageBox([&order] { order.push_back("first settled"); });
  // A settle may remove itself: the registry is not held while it runs.
  int second = 0;
  second = AddBeforeMessageBox(
      [&order, &second]
      {
        order.push_back("second settled");
        RemoveBeforeMessageBox(second);
      });
  SetPlatformLogSink(Capture);
  g_lines.clear();
  MessageBox(nullptr, "Unable to load fonts", "Zorvath", MB_OK | MB_ICONERROR);
  order.insert(order.end(), g_lines.begin(), g_lines.end());
  RemoveBeforeMessageBox(first);
  MessageBox(nullptr, "again", "Zorvath", MB_OK);
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], "first settled");
  EXPECT_EQ(order[1], "second settled");
  EXPECT_NE(order[2].find("Unable to load fonts"), std::string::npos);
  EXPECT_EQ(g_lines.size(), 2u);
}
