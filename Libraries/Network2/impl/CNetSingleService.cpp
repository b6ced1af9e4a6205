/*
 * Creates the loopback session and remembers it by a plain pointer without owning it. Service and
 * session may go in either order: the service's destructor detaches a living session, and a dying
 * session reports itself through OnSessionDestroyed.
 */
#include "Network2/impl/CNetSingleService.h"

#include "Network2/impl/CNetSingleSession.h"
#include "Platform/Os/CScopedLock.h"

CNetSingleService::CNetSingleService(CLogFile*) : m_lock(new CCriticalSection) {}

CNetSingleService::~CNetSingleService()
{
  CScopedLock lock(m_lock.Get());
  if (m_session)
  {
    m_session->DetachService();
  }
}

bool CNetSingleService::HasSession() const
{
  CScopedLock lock(m_lock.Get());
  return m_session != nullptr;
}

void CNetSingleService::EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>&, const GUID&, bool, bool) {}

IKyNetSession* CNetSingleService::CreateSession(const GUID&, const char* name, const char*)
{
  CScopedLock lock(m_lock.Get());
  if (!name || !*name || m_session)
  {
    return nullptr;
  }
  // The session gets the service's own lock, which therefore outlives the service while the
  // session holds it.
  m_session = new CNetSingleSession(this, m_lock, name);
  return m_session;
}

IKyNetSession* CNetSingleService::JoinSession(const IKyNetSessEnum*, const char*)
{
  return nullptr;
}

void CNetSingleService::OnSessionDestroyed(CNetSingleSession* session) noexcept
{
  if (m_session == session)
  {
    m_session = nullptr;
  }
}
