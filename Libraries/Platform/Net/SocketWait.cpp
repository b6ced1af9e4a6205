#include "Platform/Net/SocketWait.h"

#include <cerrno>
#include <poll.h>
#include <vector>

int WaitSockets(SocketWait* waits, std::size_t count, int timeoutMs)
{
  std::vector<pollfd> fds(count);
  for (std::size_t i = 0; i < count; ++i)
  {
    fds[i].fd = waits[i].fd;
    fds[i].events = short((waits[i].wantRead ? POLLIN : 0) | (waits[i].wantWrite ? POLLOUT : 0));
    fds[i].revents = 0;
  }
  const int ready = poll(fds.data(), nfds_t(count), timeoutMs);
  if (ready < 0)
  {
    return errno == EINTR ? 0 : -1;
  }
  for (std::size_t i = 0; i < count; ++i)
  {
    const short got = fds[i].revents;
    waits[i].readable = (got & POLLIN) != 0;
    waits[i].writable = (got & POLLOUT) != 0;
    waits[i].broken = (got & (POLLERR | POLLHUP | POLLNVAL)) != 0;
  }
  return ready;
}
