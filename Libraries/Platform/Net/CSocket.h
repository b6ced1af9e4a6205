#pragma once

#include <cstddef>
#include <cstdint>

// One TCP socket over IPv4, closed with its owner. Every socket is
// non-blocking: Send and Receive move what they can at once, and the
// waiting forms wait with poll up to a time limit.
class CSocket
{
public:
  enum class IoResult
  {
    Done,       // some bytes moved
    WouldBlock, // nothing now, try again after a wait
    Closed,     // the peer closed its side
    Failed,     // an error; the socket is of no further use
  };

  CSocket() noexcept = default;
  explicit CSocket(int fd) noexcept : m_fd(fd) {}
  ~CSocket();
  CSocket(CSocket&& other) noexcept;
  CSocket& operator=(CSocket&& other) noexcept;
  CSocket(const CSocket&) = delete;
  CSocket& operator=(const CSocket&) = delete;

  // A listening socket on the host's address (any address when the host is
  // null or empty) and the port (0: one the system chooses). Invalid on
  // failure.
  static CSocket Listen(const char* host, uint16_t port);
  // A connected socket, or an invalid one when the host cannot be resolved
  // or does not answer within the time.
  static CSocket Connect(const char* host, uint16_t port, int timeoutMs);
  // The next waiting connection of a listening socket, or an invalid one.
  CSocket Accept();

  bool IsValid() const noexcept { return m_fd >= 0; }
  int Fd() const noexcept { return m_fd; }
  // The port the socket is bound to, 0 when unknown.
  uint16_t GetLocalPort() const;
  // The IPv4 address of the connected peer in host byte order, 0 when
  // unknown.
  uint32_t GetPeerAddress() const;

  IoResult Send(const void* data, std::size_t size, std::size_t& moved);
  IoResult Receive(void* data, std::size_t size, std::size_t& moved);
  // Sends everything, waiting up to the time in all; false otherwise.
  bool SendAll(const void* data, std::size_t size, int timeoutMs);
  // Waits up to the time until the socket can be read; false on time-out.
  bool WaitReadable(int timeoutMs) const;

  void Close() noexcept;

private:
  int m_fd = -1;
};
