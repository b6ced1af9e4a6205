/*
 * Carries messages between the client and the server player inside one process. SendMessage checks
 * the direction and the frame, finds the other player through the session and copies the message
 * into its queue under the shared lock, then wakes its owner with the lock released.
 * ReceiveMessage serves the event queue before the message queue and calls the handlers after
 * unlocking.
 */
#include "Network2/impl/CNetSinglePlayer.h"

#include "Network2/CNetMsg.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/impl/CNetSingleSession.h"
#include "Network2/impl/SingleSystemMessages.h"
#include "Platform/Os/CScopedLock.h"

#include <cstring>
#include <thread>

namespace
{
// At most this many buffers of at most this size are kept for reuse.
constexpr std::size_t kSpareBuffers = 8;
constexpr std::size_t kSpareCapacity = 16 * 1024;
}

CNetSinglePlayer::CNetSinglePlayer(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, uint32_t id,
                                   const char* name, IKyNetSystem* system, IKyNetReception* reception)
    : m_session(session), m_lock(std::move(lock)), m_id(id), m_name(name ? name : ""), m_system(system),
      m_reception(reception)
{
}

CNetSinglePlayer::~CNetSinglePlayer()
{
  CScopedLock lock(m_lock.Get());
  if (m_session)
  {
    m_session->OnPlayerDestroyed(this);
    m_session = nullptr;
  }
  m_messages.clear();
  m_events.clear();
  m_id = 0;
  m_name.Clear();
  lock.Unlock();
  // No peer can reach this player any more; a sender that found it before
  // may still be waking it, for the length of one post.
  while (m_wakesInFlight.load(std::memory_order_acquire) != 0)
  {
    std::this_thread::yield();
  }
  // So its handlers may go.
  m_system.Reset();
  m_traffic.Reset();
  m_reception.Reset();
}

ky_string CNetSinglePlayer::GetName() const
{
  CScopedLock lock(m_lock.Get());
  return m_name;
}

IKyNetSession* CNetSinglePlayer::GetSession() const
{
  CScopedLock lock(m_lock.Get());
  return m_session;
}

int32_t CNetSinglePlayer::GetMessageCount() const
{
  CScopedLock lock(m_lock.Get());
  return int32_t(m_messages.size() + m_events.size());
}

void CNetSinglePlayer::SetName(const char* name)
{
  CScopedLock lock(m_lock.Get());
  m_name = name ? name : "";
}

bool CNetSinglePlayer::SendMessage(uint32_t to, const void* buffer)
{
  const bool allowed =
      m_id == kNetServerId ? (to == kNetSingleClientId || to == kNetAllPlayers) : to == kNetServerId;
  if (!allowed || !IsNetMsgFrame(buffer, CNetMsg::kMaxSize))
  {
    return false;
  }
  const uint32_t magic = GetNetMsgMagic(buffer);
  const uint32_t size = GetNetMsgSize(buffer);
  CNetSinglePlayer* target = nullptr;
  bool wake = false;
  {
    CScopedLock lock(m_lock.Get());
    // True asks for the server player. A message to kNetAllPlayers passes false and so goes to the
    // client, the one other player.
    target = m_session ? m_session->FindPlayer(to == kNetServerId) : nullptr;
    if (!target)
    {
      return false;
    }
    wake = target->EnqueueMessage(m_id, buffer, size);
  }
  if (wake)
  {
    // The target is used without the lock here; the wake counted in EnqueueMessage holds its
    // destructor back until this returns.
    target->WakeAfterUnlock();
  }
  if (m_traffic)
  {
    m_traffic->OnSent(to, magic, size);
  }
  return true;
}

int32_t CNetSinglePlayer::ReceiveMessage(uint32_t& sender, void* buffer)
{
  CScopedLock lock(m_lock.Get());
  if (!m_events.empty())
  {
    // Taken out of the queue first, so the handler works on bytes of its own once the lock is
    // released.
    ky_vector<uint8_t> event = std::move(m_events.front());
    m_events.pop_front();
    lock.Unlock();
    return DispatchSystemMessage(m_system.Get(), event.data(), int(event.size()));
  }
  if (m_messages.empty())
  {
    return kReceiveNothing;
  }
  if (!buffer)
  {
    return kReceiveError; // the message stays for a call with a buffer
  }
  Pending& entry = m_messages.front();
  sender = entry.sender;
  const uint32_t size = uint32_t(entry.bytes.size());
  // No buffer size is passed in: the caller's buffer must have room for the largest message,
  // CNetMsg::kMaxSize bytes.
  std::memcpy(buffer, entry.bytes.data(), size);
  // The capacity is tested, not the size, so a buffer that once grew past 16,384 bytes is freed
  // with its entry even if its last message was small. The move must come before pop_front, which
  // destroys the entry.
  if (m_spare.size() < kSpareBuffers && entry.bytes.capacity() <= kSpareCapacity)
  {
    m_spare.push_back(std::move(entry.bytes));
  }
  m_messages.pop_front();
  lock.Unlock();
  if (m_traffic)
  {
    m_traffic->OnReceived(sender, GetNetMsgMagic(buffer), size);
  }
  return kReceiveMessage;
}

void CNetSinglePlayer::SetSystemHandler(IKyNetSystem* handler)
{
  m_system.Reset(handler);
}

void CNetSinglePlayer::SetTrafficHandler(IKyNetTraffic* handler)
{
  m_traffic.Reset(handler);
}

bool CNetSinglePlayer::EnqueueMessage(uint32_t sender, const void* buffer, uint32_t size)
{
  const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
  Pending entry{sender, {}};
  if (!m_spare.empty())
  {
    entry.bytes = std::move(m_spare.back());
    m_spare.pop_back();
  }
  // A reused buffer still has the size of its former message.
  entry.bytes.resize(size);
  std::memcpy(entry.bytes.data(), bytes, size);
  m_messages.push_back(std::move(entry));
  if (!m_reception)
  {
    return false;
  }
  // Counted while the lock is held, so a destructor that takes the lock afterwards sees the wake
  // and waits. The lock gives the ordering, which is why relaxed is enough.
  m_wakesInFlight.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void CNetSinglePlayer::WakeAfterUnlock()
{
  m_reception->OnMessagesWaiting();
  // Must be the last access to this object, since the destructor may finish right after it. The
  // release pairs with the destructor's acquire load, so the reception is not reset during the
  // call above.
  m_wakesInFlight.fetch_sub(1, std::memory_order_release);
}

void CNetSinglePlayer::EnqueueSystem(ky_vector<uint8_t> event)
{
  m_events.push_back(std::move(event));
  Wake();
}

void CNetSinglePlayer::Wake()
{
  if (m_reception)
  {
    m_reception->OnMessagesWaiting();
  }
}
