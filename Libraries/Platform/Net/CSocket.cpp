#include "Platform/Net/CSocket.h"

#include "Platform/Net/SocketWait.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

void SetNoDelay(int fd)
{
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// The IPv4 address of a host name or dotted address; any address for an
// empty host.
bool Resolve(const char* host, uint16_t port, sockaddr_in& address)
{
  address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (!host || !*host)
  {
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    return true;
  }
  if (inet_pton(AF_INET, host, &address.sin_addr) == 1)
  {
    return true;
  }
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
  {
    return false;
  }
  address.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

int MakeSocket()
{
  return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

int RemainingMs(Clock::time_point deadline)
{
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? int(left) : 0;
}

bool WaitFor(int fd, bool write, int timeoutMs)
{
  SocketWait wait;
  wait.fd = fd;
  wait.wantRead = !write;
  wait.wantWrite = write;
  return WaitSockets(&wait, 1, timeoutMs) > 0;
}
}

CSocket::~CSocket()
{
  Close();
}

CSocket::CSocket(CSocket&& other) noexcept : m_fd(other.m_fd)
{
  other.m_fd = -1;
}

CSocket& CSocket::operator=(CSocket&& other) noexcept
{
  if (this != &other)
  {
    Close();
    m_fd = other.m_fd;
    other.m_fd = -1;
  }
  return *this;
}

CSocket CSocket::Listen(const char* host, uint16_t port)
{
  sockaddr_in address;
  if (!Resolve(host, port, address))
  {
    return CSocket();
  }
  CSocket listener(MakeSocket());
  if (!listener.IsValid())
  {
    return listener;
  }
  const int on = 1;
  setsockopt(listener.m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(listener.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener.m_fd, 16) != 0)
  {
    listener.Close();
  }
  return listener;
}

CSocket CSocket::Connect(const char* host, uint16_t port, int timeoutMs)
{
  sockaddr_in address;
  if (!host || !*host || !Resolve(host, port, address))
  {
    return CSocket();
  }
  CSocket peer(MakeSocket());
  if (!peer.IsValid())
  {
    return peer;
  }
  if (connect(peer.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
  {
    int error = errno;
    if (error == EINPROGRESS && WaitFor(peer.m_fd, true, timeoutMs))
    {
      socklen_t length = sizeof error;
      if (getsockopt(peer.m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
      {
        error = EIO;
      }
    }
    else if (error == EINPROGRESS)
    {
      error = ETIMEDOUT;
    }
    if (error != 0)
    {
      peer.Close();
      return peer;
    }
  }
  SetNoDelay(peer.m_fd);
  return peer;
}

CSocket CSocket::Accept()
{
  if (m_fd < 0)
  {
    return CSocket();
  }
  const int fd = accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd >= 0)
  {
    SetNoDelay(fd);
  }
  return CSocket(fd);
}

uint16_t CSocket::GetLocalPort() const
{
  sockaddr_in address = {};
  socklen_t length = sizeof address;
  if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
  {
    return 0;
  }
  return ntohs(address.sin_port);
}

uint32_t CSocket::GetPeerAddress() const
{
  sockaddr_in address = {};
  socklen_t length = sizeof address;
  if (m_fd < 0 || getpeername(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      address.sin_family != AF_INET)
  {
    return 0;
  }
  return ntohl(address.sin_addr.s_addr);
}

CSocket::IoResult CSocket::Send(const void* data, std::size_t size, std::size_t& moved)
{
  moved = 0;
  if (m_fd < 0)
  {
    return IoResult::Failed;
  }
  for (;;)
  {
    const ssize_t sent = send(m_fd, data, size, MSG_NOSIGNAL);
    if (sent >= 0)
    {
      moved = std::size_t(sent);
      return IoResult::Done;
    }
    if (errno == EINTR)
    {
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK)
    {
      return IoResult::WouldBlock;
    }
    return errno == EPIPE || errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
  }
}

CSocket::IoResult CSocket::Receive(void* data, std::size_t size, std::size_t& moved)
{
  moved = 0;
  if (m_fd < 0)
  {
    return IoResult::Failed;
  }
  for (;;)
  {
    const ssize_t got = recv(m_fd, data, size, 0);
    if (got > 0)
    {
      moved = std::size_t(got);
      return IoResult::Done;
    }
    if (got == 0)
    {
      return IoResult::Closed;
    }
    if (errno == EINTR)
    {
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK)
    {
      return IoResult::WouldBlock;
    }
    return errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
  }
}

bool CSocket::SendAll(const void* data, std::size_t size, int timeoutMs)
{
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0)
  {
    std::size_t moved = 0;
    switch (Send(bytes, size, moved))
    {
    case IoResult::Done:
      bytes += moved;
      size -= moved;
      break;
    case IoResult::WouldBlock:
      if (!WaitFor(m_fd, true, RemainingMs(deadline)))
      {
        return false;
      }
      break;
    default:
      return false;
    }
  }
  return true;
}

bool CSocket::WaitReadable(int timeoutMs) const
{
  return m_fd >= 0 && WaitFor(m_fd, false, timeoutMs);
}

void CSocket::Close() noexcept
{
  if (m_fd >= 0)
  {
    close(m_fd);
    m_fd = -1;
  }
}
