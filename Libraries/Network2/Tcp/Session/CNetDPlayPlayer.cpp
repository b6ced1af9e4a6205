/*
 * Moves messages and session events between one local player and the session it belongs to.
 * Sending runs through CallSession into the session's Deliver; receiving takes one queue entry per
 * ReceiveMessage call, with events ahead of messages. The lock guards the queues and the session
 * pointer, and is released before a handler is called or a failure is logged. The destructor
 * depends on its order: thread, session, queues, handlers.
 */
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"

#include "Network2/CNetMsg.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlaySession.h"
#include "Network2/impl/SingleSystemMessages.h"
#include "Platform/Os/CScopedLock.h"
#include "Platform/Os/WinTypes.h"

#include <cstring>

CNetDPlayPlayer::CNetDPlayPlayer(CNetDPlaySession* session, SmartPtr<CCriticalSection> lock, CLogFile* log,
                                 uint32_t id, const char* name, IKyNetSystem* system,
                                 IKyNetReception* reception)
    : m_session(session), m_lock(std::move(lock)), m_log(log), m_id(id), m_name(name ? name : ""),
      m_system(system), m_reception(reception)
{
  // Without a handler there is nobody to wake, so no thread waits.
  if (m_reception)
  {
    // Started in the body, when m_arrived and m_stop, which the loop uses, have been constructed.
    m_thread = std::thread(&CNetDPlayPlayer::ReceiveLoop, this);
  }
}

CNetDPlayPlayer::~CNetDPlayPlayer()
{
  // Must come before the lock is taken: the reception handler may be waiting for that lock in a
  // call such as ReceiveMessage, and the join would then never return.
  StopReceiveThread();
  CScopedLock lock(m_lock.Get());
  if (m_session)
  {
    m_session->OnPlayerDestroyed(*this);
    m_session = nullptr;
  }
  m_messages.clear();
  m_events.clear();
  m_id = 0;
  m_name.Clear();
  // The handlers are let go after the unlock, so that their cleanup does not run under the
  // service's lock.
  lock.Unlock();
  m_system.Reset();
  m_traffic.Reset();
  m_reception.Reset();
}

void CNetDPlayPlayer::StopReceiveThread()
{
  // Set before the event, so that the woken loop already sees it; otherwise it could call the
  // handler and wait again while join blocks.
  m_stop = true;
  m_arrived.Set();
  if (m_thread.joinable())
  {
    m_thread.join();
  }
}

void CNetDPlayPlayer::ReceiveLoop()
{
  for (;;)
  {
    m_arrived.Wait(INFINITE);
    if (m_stop)
    {
      return;
    }
    // Arrivals during this call can merge into one wake, so one call may stand for several
    // entries.
    m_reception->OnMessagesWaiting();
  }
}

ky_string CNetDPlayPlayer::GetName() const
{
  CScopedLock lock(m_lock.Get());
  return m_name;
}

IKyNetSession* CNetDPlayPlayer::GetSession() const
{
  CScopedLock lock(m_lock.Get());
  return m_session;
}

int32_t CNetDPlayPlayer::GetMessageCount() const
{
  CScopedLock lock(m_lock.Get());
  return int32_t(m_messages.size() + m_events.size());
}

bool CNetDPlayPlayer::SendMessage(uint32_t to, const void* buffer)
{
  // A client with id 3 may send to 1 but not to 2, and the server may not send to itself. Such a
  // send fails without a log line.
  const bool allowed = m_id == kNetServerId ? to != kNetServerId : to == kNetServerId;
  if (!allowed || !IsNetMsgFrame(buffer, CNetMsg::kMaxSize))
  {
    return false;
  }
  const uint32_t magic = GetNetMsgMagic(buffer);
  const uint32_t size = GetNetMsgSize(buffer);
  if (!CallSession("DPlayPlayer", "Error sending message",
                   [&](CNetDPlaySession& session)
                   { return session.Deliver(*this, to, static_cast<const uint8_t*>(buffer), size); }))
  {
    return false;
  }
  if (m_traffic)
  {
    m_traffic->OnSent(to, magic, size);
  }
  return true;
}

int32_t CNetDPlayPlayer::ReceiveMessage(uint32_t& sender, void* buffer)
{
  CScopedLock lock(m_lock.Get());
  if (!m_events.empty())
  {
    // Taken off the queue before dispatch, so an event whose dispatch fails is not offered again.
    // This path needs no buffer and leaves sender as it was.
    ky_vector<uint8_t> event = std::move(m_events.front());
    m_events.pop_front();
    lock.Unlock();
    const int32_t result = DispatchSystemMessage(m_system.Get(), event.data(), int(event.size()));
    if (result == kReceiveError)
    {
      ReportDPlayError(m_log, "DPlayPlayer", "Error dispatching system messages", 0);
    }
    return result;
  }
  if (m_messages.empty())
  {
    return kReceiveNothing;
  }
  if (!buffer)
  {
    return kReceiveError; // the message stays for a call with a buffer
  }
  Pending entry = std::move(m_messages.front());
  m_messages.pop_front();
  lock.Unlock();
  sender = entry.sender;
  // Copies the whole entry, so the caller's buffer must have room for the largest message.
  std::memcpy(buffer, entry.bytes.data(), entry.bytes.size());
  if (m_traffic)
  {
    m_traffic->OnReceived(sender, GetNetMsgMagic(buffer), uint32_t(entry.bytes.size()));
  }
  return kReceiveMessage;
}

bool CNetDPlayPlayer::Report(const char* component, const char* failure, uint32_t result) const
{
  // Keeps the header's own constant equal to the DPlayResult one; CallSession reports it when the
  // session is gone.
  static_assert(kResultSessionLost == DPlayResult::kSessionLost);
  if (result != DPlayResult::kOk)
  {
    ReportDPlayError(m_log, component, failure, result);
  }
  return result == DPlayResult::kOk;
}

void CNetDPlayPlayer::SetSystemHandler(IKyNetSystem* handler)
{
  m_system.Reset(handler);
}

void CNetDPlayPlayer::SetTrafficHandler(IKyNetTraffic* handler)
{
  m_traffic.Reset(handler);
}

void CNetDPlayPlayer::EnqueueMessage(uint32_t sender, const uint8_t* data, uint32_t size)
{
  // Copies the bytes, so the queue does not depend on the sender's buffer after the return.
  m_messages.push_back(Pending{sender, std::vector<uint8_t>(data, data + size)});
  m_arrived.Set();
}

void CNetDPlayPlayer::EnqueueSystem(ky_vector<uint8_t> event)
{
  m_events.push_back(std::move(event));
  m_arrived.Set();
}
