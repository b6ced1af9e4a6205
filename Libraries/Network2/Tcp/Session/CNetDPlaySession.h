#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Network2/IKyNetSession.h"
#include "Network2/Tcp/Io/CTcpIoThread.h"
#include "Network2/Tcp/Io/ITcpLinkSink.h"
#include "Network2/Tcp/Io/TcpTimings.h"
#include "Platform/Os/CCriticalSection.h"

#include <memory>
#include <vector>

class CLogFile;
class CNetDPlayPlayer;
class CNetDPlayService;

// An open session of network play: the one this process created and hosts
// (a star of guests around it) or one it joined. The session's I/O thread
// reports frames to it; players call it with the service's lock held.
// Operations answer a transport result (0 for success, else a failure that
// the caller logs).
class CNetDPlaySession : public IKyNetSession, public ITcpLinkSink
{
public:
  ~CNetDPlaySession() override;
  CNetDPlaySession(const CNetDPlaySession&) = delete;
  CNetDPlaySession& operator=(const CNetDPlaySession&) = delete;

  // True when this process created the session.
  bool IsCreated() const noexcept { return m_created; }

  // With the lock held, from a player.
  virtual uint32_t Deliver(CNetDPlayPlayer& from, uint32_t to, const uint8_t* data, uint32_t size) = 0;
  virtual void OnPlayerDestroyed(CNetDPlayPlayer& player) = 0;
  virtual uint32_t RenamePlayer(CNetDPlayPlayer& player, const char* name) = 0;
  // Host only: the others refuse.
  virtual uint32_t DestroyRemote(uint32_t id);
  virtual uint32_t SetMaxPlayers(uint32_t maximum);
  virtual uint32_t AllowJoin(bool allow);

  void OnLinkAccepted(uint32_t) override {}
  // With the lock held, when the service goes first.
  void DetachService() noexcept { m_service = nullptr; }

protected:
  CNetDPlaySession(CNetDPlayService* service, bool created);

  // Each derived destructor stops the thread first, so that no frame reaches
  // a half-destroyed session.
  void StopIo();
  // Local players that outlive the session find nobody to talk to.
  void DetachPlayers(const std::vector<CNetDPlayPlayer*>& players);
  // A player creation that failed: its line, the handlers freed.
  std::nullptr_t RefusePlayer(uint32_t result, IKyNetSystem* system, IKyNetReception* reception) const;
  CCriticalSection* Lock() const noexcept { return m_lock.Get(); }

  CNetDPlayService* m_service;
  SmartPtr<CCriticalSection> m_lock;
  CLogFile* m_log;
  TcpTimings m_timings;
  std::unique_ptr<CTcpIoThread> m_io;

private:
  bool m_created;
};
