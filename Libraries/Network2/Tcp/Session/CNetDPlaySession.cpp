/*
 * Holds what hosted and joined sessions share: the service's lock, log and timings, the I/O thread
 * and the teardown. Destruction stops the thread before taking the lock, then tells the service,
 * if it still exists, that its place is free. Operations reserved for the host are refused here
 * unless a derived class overrides them.
 */
#include "Network2/Tcp/Session/CNetDPlaySession.h"

#include "Network2/IKyNetReception.h"
#include "Network2/IKyNetSystem.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"
#include "Network2/Tcp/Session/CNetDPlayService.h"
#include "Platform/Os/CScopedLock.h"

CNetDPlaySession::CNetDPlaySession(CNetDPlayService* service, bool created)
    : m_service(service), m_lock(service->GetLock()), m_log(service->GetLog()),
      m_timings(service->GetTimings()), m_io(std::make_unique<CTcpIoThread>(this, m_timings, m_log)),
      m_created(created)
{
}

CNetDPlaySession::~CNetDPlaySession()
{
  StopIo();
  CScopedLock lock(m_lock.Get());
  if (m_service)
  {
    m_service->CloseSession(this);
  }
}

void CNetDPlaySession::StopIo()
{
  // Without the lock: the thread may be waiting for it.
  if (m_io)
  {
    m_io->Stop();
  }
}

void CNetDPlaySession::DetachPlayers(const std::vector<CNetDPlayPlayer*>& players)
{
  for (CNetDPlayPlayer* player : players)
  {
    // The player's later calls through CallSession then end in kSessionLost. The caller holds the
    // lock.
    player->DetachSession();
  }
}

uint32_t CNetDPlaySession::DestroyRemote(uint32_t)
{
  return DPlayResult::kAccessDenied;
}

uint32_t CNetDPlaySession::SetMaxPlayers(uint32_t)
{
  return DPlayResult::kAccessDenied;
}

uint32_t CNetDPlaySession::AllowJoin(bool)
{
  return DPlayResult::kAccessDenied;
}

std::nullptr_t CNetDPlaySession::RefusePlayer(uint32_t result, IKyNetSystem* system,
                                              IKyNetReception* reception) const
{
  // Passing kOk frees the handlers without a log line.
  if (result != DPlayResult::kOk)
  {
    ReportDPlayError(m_log, "DPlaySession", "Error creating player", result);
  }
  // No player took these over, so they end here; the caller must not use them afterwards.
  delete system;
  delete reception;
  return nullptr;
}
