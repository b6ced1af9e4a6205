#pragma once

#include "Platform/Os/CCriticalSection.h"

// Holds a critical section for a scope: it enters the section when it is
// made; Unlock lets it go early and Lock takes it again, both safe to
// repeat, and the destructor unlocks.
class CScopedLock
{
public:
  explicit CScopedLock(CCriticalSection* section) : m_section(section) { Lock(); }
  CScopedLock(const CScopedLock&) = delete;
  CScopedLock& operator=(const CScopedLock&) = delete;
  ~CScopedLock() { Unlock(); }

  void Lock()
  {
    if (!m_locked)
    {
      m_section->Enter();
      m_locked = true;
    }
  }

  void Unlock()
  {
    if (m_locked)
    {
      m_section->Leave();
      m_locked = false;
    }
  }

  bool IsLocked() const noexcept { return m_locked; }

private:
  CCriticalSection* m_section;
  bool m_locked = false;
};
