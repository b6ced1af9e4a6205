#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetReception.h"
#include "Network2/IKyNetSystem.h"
#include "Network2/IKyNetTraffic.h"
#include "Platform/Os/CCriticalSection.h"

#include <atomic>
#include <deque>
#include <vector>

class CNetSingleSession;

// The loopback endpoint behind both the client and the server player: two
// queues (session events first, then messages with their sender) that the
// peer fills on its own thread under the service's lock. Leaves its session
// when destroyed.
class CNetSinglePlayer : public IKyNetPlayer
{
public:
  CNetSinglePlayer(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, uint32_t id, const char* name,
                   IKyNetSystem* system, IKyNetReception* reception);
  ~CNetSinglePlayer() override;
  CNetSinglePlayer(const CNetSinglePlayer&) = delete;
  CNetSinglePlayer& operator=(const CNetSinglePlayer&) = delete;

  ky_string GetName() const override;
  uint32_t GetId() const override { return m_id; }
  IKyNetSession* GetSession() const override;
  int32_t GetMessageCount() const override;
  // The server sends to the client or to 0, the client only to the server;
  // the buffer must be a whole frame of 44..98,304 bytes.
  bool SendMessage(uint32_t to, const void* buffer) override;
  int32_t ReceiveMessage(uint32_t& sender, void* buffer) override;
  void SetSystemHandler(IKyNetSystem* handler) override;
  void SetTrafficHandler(IKyNetTraffic* handler) override;

  void SetName(const char* name);

  // Called with the lock held, by the peer or the session. A message's
  // owner is woken by the sender after it has let go of the lock, so that
  // the woken thread does not find the lock still held: EnqueueMessage
  // answers whether a wake is owed, and the sender then calls
  // WakeAfterUnlock once. A session event wakes the owner at once.
  bool EnqueueMessage(uint32_t sender, const void* buffer, uint32_t size);
  void EnqueueSystem(ky_vector<uint8_t> event);
  // The owed wake of an enqueued message, without the lock. The player
  // stays alive until it returns: its destructor waits for wakes in flight.
  void WakeAfterUnlock();
  void DetachSession() noexcept { m_session = nullptr; }

private:
  struct Pending
  {
    uint32_t sender;
    ky_vector<uint8_t> bytes;
  };

  void Wake();

  CNetSingleSession* m_session;
  SmartPtr<CCriticalSection> m_lock;
  uint32_t m_id;
  ky_string m_name;
  OwnerPtr<IKyNetSystem> m_system;
  OwnerPtr<IKyNetTraffic> m_traffic;
  OwnerPtr<IKyNetReception> m_reception;
  std::deque<Pending> m_messages;
  std::deque<ky_vector<uint8_t>> m_events;
  // Byte buffers of received messages, kept for the next ones.
  std::vector<ky_vector<uint8_t>> m_spare;
  // Wakes promised under the lock and not yet done.
  std::atomic<int32_t> m_wakesInFlight{0};
};
