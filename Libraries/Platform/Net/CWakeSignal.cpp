#include "Platform/Net/CWakeSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

CWakeSignal::CWakeSignal() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CWakeSignal::~CWakeSignal()
{
  if (m_fd >= 0)
  {
    close(m_fd);
  }
}

void CWakeSignal::Signal() noexcept
{
  const uint64_t one = 1;
  if (m_fd >= 0 && write(m_fd, &one, sizeof one) < 0)
  {
    // Full counter: a wake is pending anyway.
  }
}

void CWakeSignal::Clear() noexcept
{
  uint64_t count = 0;
  if (m_fd >= 0 && read(m_fd, &count, sizeof count) < 0)
  {
    // Nothing was signalled.
  }
}
