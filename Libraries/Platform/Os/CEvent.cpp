#include "Platform/Os/CEvent.h"

#include "Platform/Os/WinTypes.h"

#include <chrono>

CEvent::CEvent(bool manualReset, bool initiallySet) : m_manualReset(manualReset), m_set(initiallySet) {}

// Notifies while holding the lock: a waiter woken by this call may destroy the
// event as soon as Wait returns, which it cannot do before the lock is released.
void CEvent::Set()
{
  std::lock_guard lock(m_mutex);
  m_set = true;
  m_changed.notify_all();
}

void CEvent::Reset()
{
  std::lock_guard lock(m_mutex);
  m_set = false;
}

bool CEvent::Wait(std::uint32_t milliseconds)
{
  std::unique_lock lock(m_mutex);
  auto isSet = [this] { return m_set; };
  if (milliseconds == INFINITE)
    m_changed.wait(lock, isSet);
  else if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), isSet))
    return false;
  if (!m_manualReset)
    m_set = false;
  return true;
}
