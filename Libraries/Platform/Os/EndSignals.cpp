#include "Platform/Os/EndSignals.h"

#include "Platform/Os/CThreadQueue.h"
#include "Platform/Os/PlatformLog.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace
{
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> g_endTaken{false};

// Set on a thread whose forks die with it, and the process that forks.
thread_local bool t_forksDie = false;
thread_local pid_t t_forker = 0;

void NoteForker()
{
  if (t_forksDie)
    t_forker = getpid();
}

// In the child: killed when the forking thread ends, or at once when it
// ended before the request was made.
void DieWithForker()
{
  if (!t_forksDie)
    return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != t_forker)
    _exit(1);
}

sigset_t EndSignalSet()
{
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndSignals)
    sigaddset(&set, signal);
  return set;
}

void TakeEndSignals(std::shared_ptr<CThreadQueue> loop)
{
  const sigset_t set = EndSignalSet();
  bool asked = false;
  for (;;)
  {
    int signal = 0;
    if (sigwait(&set, &signal) != 0)
      continue;
    if (asked)
      std::_Exit(128 + signal);
    asked = true;
    g_endTaken = true;
    PlatformLog("Ending on signal %d", signal);
    // A child forked for a message box would keep its windows on the
    // display; it has nothing to keep.
    for (pid_t child : ForkedChildren())
      kill(child, SIGKILL);
    loop->PostQuit(128 + signal);
  }
}
}

void QuitOnEndSignals()
{
  static std::once_flag once;
  std::call_once(once,
                 []
                 {
                   const sigset_t set = EndSignalSet();
                   pthread_sigmask(SIG_BLOCK, &set, nullptr);
                   std::thread(TakeEndSignals, CThreadQueue::ForCurrentThread()).detach();
                 });
}

bool EndSignalTaken()
{
  return g_endTaken;
}

void ForksDieWithThisThread()
{
  static std::once_flag once;
  std::call_once(once, [] { pthread_atfork(NoteForker, nullptr, DieWithForker); });
  t_forksDie = true;
}

std::vector<pid_t> ForkedChildren(pid_t task)
{
  std::vector<pid_t> children;
  std::error_code error;
  bool listed = false;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error))
  {
    std::ifstream list(entry.path() / "children");
    listed = listed || list.is_open();
    if (task != 0 && entry.path().filename() != std::to_string(task))
      continue;
    long pid = 0;
    while (list >> pid)
      children.push_back(static_cast<pid_t>(pid));
  }
  if (listed)
    return children;
  // A kernel without the children lists: every process's parent, field 4 of
  // its stat line after the name in parentheses.
  const pid_t self = getpid();
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
  {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line))
      continue;
    const std::size_t close = line.rfind(')');
    char state = 0;
    long parent = 0;
    if (close != std::string::npos &&
        std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) == 2 && parent == self)
      children.push_back(static_cast<pid_t>(std::strtol(entry.path().filename().c_str(), nullptr, 10)));
  }
  return children;
}
