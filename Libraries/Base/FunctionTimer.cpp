/*
 * Measures elapsed milliseconds from construction or the last Restart; Stop leaves the start
 * alone, so it can be called again for a later reading.
 */
#include "Base/FunctionTimer.h"

#include "Base/Strings/TextHelpers.h"
#include "Platform/Os/PerformanceCounter.h"

FunctionTimer::FunctionTimer(const char* name)
{
  SafeStrCopy(m_name, name ? name : "", sizeof(m_name));
  QueryPerformanceFrequency(&m_frequency);
  QueryPerformanceCounter(&m_start);
}

void FunctionTimer::Restart()
{
  QueryPerformanceCounter(&m_start);
  m_end = 0;
  m_elapsed = 0;
}

int FunctionTimer::Stop()
{
  QueryPerformanceCounter(&m_end);
  // 55,000 ticks at 10,000,000 a second give 5: the fraction is dropped.
  m_elapsed = m_frequency ? static_cast<int>(double(m_end - m_start) * 1000.0 / double(m_frequency)) : 0;
  return m_elapsed;
}
