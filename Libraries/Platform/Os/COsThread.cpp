#include "Platform/Os/COsThread.h"

#include <atomic>

namespace
{
// Thread numbers: the next one to give, and the calling thread's (0 until
// it is given one).
std::atomic<std::uint64_t> g_osThreadNextId{1};
thread_local std::uint64_t t_osThreadId = 0;
}

COsThread::~COsThread()
{
  if (m_thread.joinable())
    m_thread.join();
}

bool COsThread::Start(std::function<int()> body)
{
  if (m_thread.joinable() || !body)
    return false;
  auto ended = std::make_shared<CEvent>(true);
  m_ended = ended;
  m_exitCode = 0;
  // The number is given here, so that the caller goes on at once rather
  // than wait for the new thread to be scheduled.
  const std::uint64_t id = g_osThreadNextId++;
  m_id = id;
  m_thread = std::thread(
      [this, ended, id, body = std::move(body)]
      {
        t_osThreadId = id;
        m_exitCode = body();
        ended->Set();
      });
  return true;
}

bool COsThread::HasEnded()
{
  return !m_ended || m_ended->Wait(0);
}

bool COsThread::Join(std::uint32_t milliseconds)
{
  if (!m_thread.joinable())
    return true;
  if (!m_ended->Wait(milliseconds))
    return false;
  m_thread.join();
  return true;
}

std::uint64_t COsThread::CurrentId()
{
  if (t_osThreadId == 0)
    t_osThreadId = g_osThreadNextId++;
  return t_osThreadId;
}
