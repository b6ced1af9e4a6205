#include "Platform/Os/COsThread.h"

#include <atomic>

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
  m_id = 0;
  std::atomic<std::uint64_t> id{0};
  CEvent known(true);
  m_thread = std::thread(
      [this, ended, &id, &known, body = std::move(body)]
      {
        id = CurrentId();
        known.Set();
        m_exitCode = body();
        ended->Set();
      });
  known.Wait(INFINITE);
  m_id = id;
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
  static std::atomic<std::uint64_t> next{1};
  thread_local const std::uint64_t id = next++;
  return id;
}
