// The end signals, in a forked copy of the test that runs a message loop
// and has forked a child of its own, as a message box would.
#include "Platform/Os/EndSignals.h"
#include "Platform/Os/MessageBox.h"
#include "Platform/Os/WindowMessages.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace
{
// Gone, or a zombie nobody reaps: its windows and connections are closed.
bool EndSignalsProcessEnded(pid_t pid)
{
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line))
    return true;
  const std::size_t close = line.rfind(')');
  return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

// The loop's copy: forks a sleeper, tells the test its id, runs its loop
// until the quit, and exits with the quit's code.
[[noreturn]] void EndSignalsRunLoop(int report)
{
  QuitOnEndSignals();
  const pid_t sleeper = fork();
  if (sleeper == 0)
  {
    for (;;)
      pause();
  }
  const bool listed = ForkedChildren().size() == 1 && ForkedChildren()[0] == sleeper;
  const long words[2] = {static_cast<long>(sleeper), listed ? 1L : 0L};
  if (write(report, words, sizeof words) != sizeof words)
    _exit(3);
  MSG msg;
  while (GetMessage(&msg))
    DispatchMessage(&msg);
  _exit(static_cast<int>(msg.wParam));
}

bool EndSignalsEndedWithin(pid_t pid, int seconds)
{
  for (int i = 0; i < seconds * 100; ++i)
  {
    if (EndSignalsProcessEnded(pid))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The box's copy: shows a box that, as the window system's does, runs in a
// forked child the showing thread waits for, and tries once more when that
// child fails. It tells the test the first child's id, and exits with the
// quit's code once the box closed unanswered.
[[noreturn]] void EndSignalsShowBox(int report)
{
  QuitOnEndSignals();
  const int answer = RunModalLoop(
      [report]
      {
        for (int tries = 0; tries < 2; ++tries)
        {
          const pid_t box = fork();
          if (box == 0)
          {
            for (;;)
              pause();
          }
          if (tries == 0 && write(report, &box, sizeof box) != sizeof box)
            _exit(3);
          int status = 0;
          if (waitpid(box, &status, 0) == box && WIFEXITED(status))
            return IDOK;
        }
        return 0;
      });
  MSG msg;
  const bool quit = PeekMessage(&msg, true) && msg.message == WM_QUIT;
  _exit(answer == 0 && quit ? static_cast<int>(msg.wParam) : 1);
}
}

// A box up when the program is asked to end, or killed outright: its
// process ends too, and an end signal closes the box and ends the loop.
TEST(EndSignals, ABoxShownEndsWithTheProgram)
{
  struct Case
  {
    int signal;
    bool exits;
  };
  for (const Case& test : {Case{SIGTERM, true}, Case{SIGKILL, false}})
  {
    SCOPED_TRACE(test.signal);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0)
    {
      close(pipeEnds[0]);
      EndSignalsShowBox(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    pid_t box = 0;
    ASSERT_EQ(read(pipeEnds[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
    close(pipeEnds[0]);

    ASSERT_EQ(kill(program, test.signal), 0);
    const bool ended = EndSignalsEndedWithin(program, 30);
    EXPECT_TRUE(ended) << "the program still runs behind its box";
    if (!ended)
      kill(program, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_EQ(static_cast<bool>(WIFEXITED(status)), test.exits);
    if (test.exits)
      EXPECT_EQ(WEXITSTATUS(status), 128 + test.signal);
    const bool boxEnded = EndSignalsEndedWithin(box, 30);
    EXPECT_TRUE(boxEnded) << "the box's process outlived the program";
    if (!boxEnded)
      kill(box, SIGKILL);
  }
}

TEST(EndSignals, SigtermEndsTheLoopWithItsCodeAndEndsTheForkedChild)
{
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t loop = fork();
  ASSERT_GE(loop, 0);
  if (loop == 0)
  {
    close(pipeEnds[0]);
    EndSignalsRunLoop(pipeEnds[1]);
  }
  close(pipeEnds[1]);
  long words[2] = {0, 0};
  ASSERT_EQ(read(pipeEnds[0], words, sizeof words), static_cast<ssize_t>(sizeof words));
  close(pipeEnds[0]);
  const auto sleeper = static_cast<pid_t>(words[0]);
  EXPECT_EQ(words[1], 1) << "the forked child is not listed";

  ASSERT_EQ(kill(loop, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(loop, &status, 0), loop);
  ASSERT_TRUE(WIFEXITED(status)) << "the signal killed the loop instead of ending it";
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i)
  {
    ended = EndSignalsProcessEnded(sleeper);
    if (!ended)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended) << "the forked child outlived the program";
  if (!ended)
    kill(sleeper, SIGKILL);
}
