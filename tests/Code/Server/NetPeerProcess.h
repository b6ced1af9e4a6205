#pragma once

#include <string>
#include <vector>

namespace zvtest
{
// The helper program of the network tests in a child process: lines go to
// its standard input, its standard output is read as lines. The child is
// killed, at the latest, with this object.
class CNetPeerProcess
{
public:
  explicit CNetPeerProcess(const std::vector<std::string>& arguments);
  ~CNetPeerProcess();
  CNetPeerProcess(const CNetPeerProcess&) = delete;
  CNetPeerProcess& operator=(const CNetPeerProcess&) = delete;

  bool IsRunning() const noexcept { return m_pid > 0; }
  void Send(const std::string& line);
  // Reads what the child has written so far, without waiting.
  void Poll();
  // The first line read that starts with the prefix (after Poll), or empty.
  std::string Line(const std::string& prefix);
  int Count(const std::string& line);
  // Ends the child at once, as a crash would.
  void Kill();
  // Closes its input and waits up to the time for it to end; its exit code,
  // or -1.
  int Finish(int milliseconds);
  const std::vector<std::string>& Lines() const noexcept { return m_lines; }

private:
  int m_pid = -1;
  int m_input = -1;
  int m_output = -1;
  std::string m_pending;
  std::vector<std::string> m_lines;
};
}
