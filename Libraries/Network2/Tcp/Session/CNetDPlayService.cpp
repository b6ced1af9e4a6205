/*
 * Lists, creates and joins the session at one address, and remembers it so that a second is
 * refused. Listing and joining do their network exchange without the lock and take it to store the
 * outcome; creating holds it while it listens and opens. A session handed out is not deleted here:
 * its destructor reports back through CloseSession, and a service that goes first detaches it
 * instead.
 */
#include "Network2/Tcp/Session/CNetDPlayService.h"

#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlayGuestSession.h"
#include "Network2/Tcp/Session/CNetDPlayHostSession.h"
#include "Network2/Tcp/Session/CNetDPlaySessEnum.h"
#include "Network2/Tcp/Session/GuestHandshake.h"
#include "Platform/Os/CScopedLock.h"

#include <cstring>

namespace
{
constexpr std::size_t kMaxPassword = 8;
}

// m_listenHost copies m_host, which is built first because the header declares it first.
CNetDPlayService::CNetDPlayService(const char* host, uint16_t port, CLogFile* log, const TcpTimings& timings)
    : m_host(host ? host : ""), m_listenHost(m_host), m_port(port), m_log(log), m_timings(timings),
      m_lock(new CCriticalSection)
{
}

CNetDPlayService::~CNetDPlayService()
{
  CScopedLock lock(m_lock.Get());
  if (m_session)
  {
    // Clears the session's pointer to this service, so that its destructor does not call
    // CloseSession on a destroyed object.
    m_session->DetachService();
  }
}

bool CNetDPlayService::HasSession() const
{
  CScopedLock lock(m_lock.Get());
  return m_session != nullptr;
}

void CNetDPlayService::EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>& sessions, const GUID& application,
                                    bool all, bool withPassword)
{
  // Nobody listening at the address is an empty list, not a failure.
  GuestHandshake query =
      GuestHandshake::Run(m_host.c_str(), m_port, application, TcpBodies::kQuery, nullptr, m_timings);
  {
    CScopedLock lock(m_lock.Get());
    // Stored before the result is judged, so a caller with an empty list can tell kNoConnection
    // from a session that was filtered out, which leaves kOk.
    m_lastResult = query.result;
  }
  if (query.result == DPlayResult::kNoConnection)
  {
    return;
  }
  if (query.result != DPlayResult::kOk)
  {
    ReportDPlayError(m_log, "DPlayService", "Error listing sessions", query.result);
    return;
  }
  auto* found = new CNetDPlaySessEnum(std::move(query.description));
  // With all set and withPassword not set, a full session is listed but one with a password is
  // left out.
  const bool wanted = found->GetApplication() == application && (all || found->IsJoinable()) &&
                      (withPassword || !found->HasPassword());
  if (!wanted)
  {
    delete found;
    return;
  }
  sessions.push_back(OwnerPtr<IKyNetSessEnum>(found));
}

IKyNetSession* CNetDPlayService::CreateSession(const GUID& application, const char* name,
                                               const char* password)
{
  CScopedLock lock(m_lock.Get());
  if (!name || !*name || !password || std::strlen(password) > kMaxPassword)
  {
    m_lastResult = DPlayResult::kInvalidParam;
    return nullptr;
  }
  if (m_session)
  {
    m_lastResult = DPlayResult::kAlreadyInitialized;
    return nullptr;
  }
  // A port another program holds (or an address not of this machine) gives
  // no listener; the menus tell the player so from the last result.
  CSocket listener = CSocket::Listen(m_listenHost.c_str(), m_port);
  auto* session = new CNetDPlayHostSession(this, application, name, password);
  // Recorded before Open, so that after a failure the session's destructor finds itself here and
  // CloseSession clears the pointer.
  m_session = session;
  if (!listener.IsValid() || !session->Open(std::move(listener)))
  {
    m_lastResult = DPlayResult::kCantCreateSession;
    // Released before the delete: the destructor waits for the I/O thread to stop, and that thread
    // may itself be waiting for this lock.
    lock.Unlock();
    delete session;
    ReportDPlayError(m_log, "DPlayService", "Error creating session", DPlayResult::kCantCreateSession);
    return nullptr;
  }
  m_lastResult = DPlayResult::kOk;
  return session;
}

IKyNetSession* CNetDPlayService::JoinSession(const IKyNetSessEnum* listed, const char* password)
{
  // A null entry, or one that is not a CNetDPlaySessEnum, ends here without a log line or a change
  // to the last result.
  const auto* found = dynamic_cast<const CNetDPlaySessEnum*>(listed);
  if (!found)
  {
    return nullptr;
  }
  // Spares the network exchange when a session is already open; HasSession gives the lock back, so
  // this answer can go stale.
  if (HasSession())
  {
    ReportDPlayError(m_log, "DPlayService", "Error joining session", DPlayResult::kAlreadyInitialized);
    return nullptr;
  }
  // The handshake waits on the network, so it runs without the lock.
  GuestHandshake joined = GuestHandshake::Run(m_host.c_str(), m_port, found->GetApplication(),
                                              TcpBodies::kJoin, password ? password : "", m_timings);
  {
    CScopedLock lock(m_lock.Get());
    m_lastResult = joined.result;
  }
  if (joined.result != DPlayResult::kOk)
  {
    ReportDPlayError(m_log, "DPlayService", "Error joining session", joined.result);
    return nullptr;
  }
  CScopedLock lock(m_lock.Get());
  // Tested again, because another thread may have created or joined a session while the handshake
  // ran without the lock.
  if (m_session)
  {
    ReportDPlayError(m_log, "DPlayService", "Error joining session", DPlayResult::kAlreadyInitialized);
    return nullptr;
  }
  auto* session = new CNetDPlayGuestSession(this, std::move(joined.description));
  m_session = session;
  if (!session->Open(std::move(joined.socket), std::move(joined.received)))
  {
    // As in CreateSession, the destructor must run without the lock, and it clears m_session.
    lock.Unlock();
    delete session;
    ReportDPlayError(m_log, "DPlayService", "Error joining session", DPlayResult::kGeneric);
    return nullptr;
  }
  return session;
}

uint32_t CNetDPlayService::GetLastResult() const
{
  CScopedLock lock(m_lock.Get());
  return m_lastResult;
}

std::string CNetDPlayService::GetAddress() const
{
  return m_host + ":" + std::to_string(m_port);
}

void CNetDPlayService::CloseSession(CNetDPlaySession* session) noexcept
{
  // A session that is not the recorded one leaves the pointer alone.
  if (m_session == session)
  {
    m_session = nullptr;
  }
}
