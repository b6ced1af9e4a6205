// The end signals, in a forked copy of the test that runs a message loop
// and has forked a child of its own, as a message box would.
#include "Platform/Os/EndSignals.h"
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
