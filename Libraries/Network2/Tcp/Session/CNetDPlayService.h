#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Network2/IKyNetService.h"
#include "Network2/Tcp/Io/TcpTimings.h"
#include "Platform/Os/CCriticalSection.h"

#include <string>

class CLogFile;
class CNetDPlaySession;

// Network play over TCP at one address: a host creates its session there
// (listening on the port; port 0 lets the system choose), a guest lists and
// joins the session found there. One session at a time; every object of the
// service shares its lock, and failures are logged as
// "<component>: <operation> '<result>'".
class CNetDPlayService : public IKyNetService
{
public:
  CNetDPlayService(const char* host, uint16_t port, CLogFile* log, const TcpTimings& timings = TcpTimings());
  ~CNetDPlayService() override;
  CNetDPlayService(const CNetDPlayService&) = delete;
  CNetDPlayService& operator=(const CNetDPlayService&) = delete;

  bool HasSession() const override;
  // The session at the address, when it is of the application and, unless
  // all are wanted, can be joined; one with a password only when asked for.
  void EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>& sessions, const GUID& application, bool all,
                    bool withPassword) override;
  // Null for an empty name, a null password or one of more than 8
  // characters (empty: none), or while a session is open.
  IKyNetSession* CreateSession(const GUID& application, const char* name, const char* password) override;
  IKyNetSession* JoinSession(const IKyNetSessEnum* session, const char* password) override;

  // With the lock held, from a session's destructor.
  void CloseSession(CNetDPlaySession* session) noexcept;

  // The address a created session listens on: the service's own host until
  // set; empty for every interface of the machine.
  void SetListenHost(const char* host) { m_listenHost = host ? host : ""; }
  const std::string& GetListenHost() const noexcept { return m_listenHost; }
  // Why the last listing found nothing, the last join failed or the last
  // session could not be created (kCantCreateSession: nothing could listen
  // on the port): the transport's result (DPlayResult; kOk after one that
  // worked).
  uint32_t GetLastResult() const;
  // The address guests connect to, "host:port".
  std::string GetAddress() const;
  uint16_t GetPort() const noexcept { return m_port; }

  SmartPtr<CCriticalSection> GetLock() const { return m_lock; }
  CLogFile* GetLog() const noexcept { return m_log; }
  const TcpTimings& GetTimings() const noexcept { return m_timings; }

private:
  std::string m_host;
  std::string m_listenHost;
  uint16_t m_port;
  uint32_t m_lastResult = 0;
  CLogFile* m_log;
  TcpTimings m_timings;
  SmartPtr<CCriticalSection> m_lock;
  CNetDPlaySession* m_session = nullptr;
};
