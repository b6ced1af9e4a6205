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
#include "Platform/Os/CEvent.h"
#include "Platform/Os/CScopedLock.h"

#include <atomic>
#include <deque>
#include <thread>
#include <vector>

class CLogFile;
class CNetDPlaySession;

// A local player of network play, behind both endpoints: session events and
// messages wait in its two queues, which the session fills under the
// service's lock (from the I/O thread or a local sender). Each arrival sets
// the player's event; its receive thread waits on that event and only calls
// the reception handler. Destroying the player stops and joins that thread
// before anything it uses is freed, then leaves the session.
class CNetDPlayPlayer : public IKyNetPlayer
{
public:
  CNetDPlayPlayer(CNetDPlaySession* session, SmartPtr<CCriticalSection> lock, CLogFile* log, uint32_t id,
                  const char* name, IKyNetSystem* system, IKyNetReception* reception);
  ~CNetDPlayPlayer() override;
  CNetDPlayPlayer(const CNetDPlayPlayer&) = delete;
  CNetDPlayPlayer& operator=(const CNetDPlayPlayer&) = delete;

  // The name given at creation.
  ky_string GetName() const override;
  uint32_t GetId() const override { return m_id; }
  IKyNetSession* GetSession() const override;
  int32_t GetMessageCount() const override;
  // The server sends to a client or to 0, a client only to the server; the
  // buffer must be one whole message of at most 98,304 bytes.
  bool SendMessage(uint32_t to, const void* buffer) override;
  int32_t ReceiveMessage(uint32_t& sender, void* buffer) override;
  void SetSystemHandler(IKyNetSystem* handler) override;
  void SetTrafficHandler(IKyNetTraffic* handler) override;

  // With the lock held (from the session).
  void EnqueueMessage(uint32_t sender, const uint8_t* data, uint32_t size);
  void EnqueueSystem(ky_vector<uint8_t> event);
  void DetachSession() noexcept { m_session = nullptr; }
  // The session the player belongs to, with the lock held; null once gone.
  CNetDPlaySession* Session() const noexcept { return m_session; }
  CLogFile* Log() const noexcept { return m_log; }

  // Runs an operation on the session under the lock; its result is a
  // transport result, and a failure is logged as the component's failure
  // line. Whether it succeeded.
  template <class Operation> bool CallSession(const char* component, const char* failure, Operation operation)
  {
    uint32_t result = kResultSessionLost;
    {
      CScopedLock lock(m_lock.Get());
      if (m_session)
      {
        result = operation(*m_session);
      }
    }
    return Report(component, failure, result);
  }

private:
  struct Pending
  {
    uint32_t sender;
    std::vector<uint8_t> bytes;
  };

  static constexpr uint32_t kResultSessionLost = 0x88770000u + 310;

  // Logs a failed result; whether the result is success.
  bool Report(const char* component, const char* failure, uint32_t result) const;
  void ReceiveLoop();
  void StopReceiveThread();

  CNetDPlaySession* m_session;
  SmartPtr<CCriticalSection> m_lock;
  CLogFile* m_log;
  uint32_t m_id;
  ky_string m_name;
  OwnerPtr<IKyNetSystem> m_system;
  OwnerPtr<IKyNetTraffic> m_traffic;
  OwnerPtr<IKyNetReception> m_reception;
  std::deque<Pending> m_messages;
  std::deque<ky_vector<uint8_t>> m_events;
  CEvent m_arrived{false};
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
