/*
 * Runs a helper program as a child process joined by two pipes. Lines sent go down one pipe;
 * output from the other is gathered without blocking and cut into lines, which are kept, so a
 * search covers everything read so far. The child is reaped by either Kill or Finish, and -1 marks
 * a process or pipe end that is no longer held.
 */
#include "NetPeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace zvtest
{
CNetPeerProcess::CNetPeerProcess(const std::vector<std::string>& arguments)
{
  int toChild[2];
  int fromChild[2];
  if (arguments.empty() || pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
  {
    return;
  }
  // Made before the fork: the child of a process with threads may only
  // make async-signal-safe calls until it runs the program.
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
  {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  m_pid = fork();
  if (m_pid == 0)
  {
    // The copies made by dup2 do not inherit close-on-exec, so they survive execv while the
    // original pipe ends close.
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    close(toChild[1]);
    close(fromChild[0]);
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  m_input = toChild[1];
  m_output = fromChild[0];
  fcntl(m_output, F_SETFL, fcntl(m_output, F_GETFL) | O_NONBLOCK);
  // Writing to an ended child would otherwise kill the test process by signal.
  signal(SIGPIPE, SIG_IGN);
}

CNetPeerProcess::~CNetPeerProcess()
{
  Kill();
  if (m_output >= 0)
  {
    close(m_output);
  }
}

void CNetPeerProcess::Send(const std::string& line)
{
  const std::string text = line + "\n";
  if (m_input >= 0 && write(m_input, text.data(), text.size()) < 0)
  {
    // The child is gone; the test sees it in what it no longer says.
  }
}

void CNetPeerProcess::Poll()
{
  char buffer[1024];
  for (ssize_t got; m_output >= 0 && (got = read(m_output, buffer, sizeof buffer)) > 0;)
  {
    m_pending.append(buffer, std::size_t(got));
  }
  // An unfinished line waits for the next read: "id 1\npla" yields "id 1" and keeps "pla".
  for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;)
  {
    m_lines.push_back(m_pending.substr(0, end));
    m_pending.erase(0, end + 1);
  }
}

std::string CNetPeerProcess::Line(const std::string& prefix)
{
  Poll();
  const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                  [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return found != m_lines.end() ? *found : std::string();
}

int CNetPeerProcess::Count(const std::string& line)
{
  Poll();
  return int(std::count(m_lines.begin(), m_lines.end(), line));
}

void CNetPeerProcess::Kill()
{
  if (m_pid > 0)
  {
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }
  if (m_input >= 0)
  {
    close(m_input);
    m_input = -1;
  }
}

int CNetPeerProcess::Finish(int milliseconds)
{
  if (m_input >= 0)
  {
    close(m_input);
    m_input = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (m_pid > 0 && std::chrono::steady_clock::now() < deadline)
  {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
    {
      m_pid = -1;
      // A child ended by a signal has no exit code and gives -1.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Kill();
  return -1;
}
}
