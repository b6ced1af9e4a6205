#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Network2/IKyNetService.h"
#include "Platform/Os/CCriticalSection.h"

class CLogFile;
class CNetSingleSession;

// The single-play service: one in-process session at a time, nothing to list
// or join. Every loopback object of the service shares its one lock.
class CNetSingleService : public IKyNetService
{
public:
  // The loopback has nothing to log: the log is taken for the services
  // that do, and not kept.
  explicit CNetSingleService(CLogFile* log);
  ~CNetSingleService() override;
  CNetSingleService(const CNetSingleService&) = delete;
  CNetSingleService& operator=(const CNetSingleService&) = delete;

  bool HasSession() const override;
  void EnumSessions(ky_vector<OwnerPtr<IKyNetSessEnum>>& sessions, const GUID& application, bool all,
                    bool withPassword) override;
  // Null for a null or empty name or while a session exists; the caller owns
  // the session.
  IKyNetSession* CreateSession(const GUID& application, const char* name, const char* password) override;
  IKyNetSession* JoinSession(const IKyNetSessEnum* session, const char* password) override;

  // With the lock held, from the session's destructor.
  void OnSessionDestroyed(CNetSingleSession* session) noexcept;

private:
  SmartPtr<CCriticalSection> m_lock;
  CNetSingleSession* m_session = nullptr;
};
