#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/ky_string.h"
#include "Network2/IKyNetSession.h"
#include "Platform/Os/CCriticalSection.h"

class CNetSinglePlayer;
class CNetSingleService;

// The one session of the loopback: at most one client (id 0x00FFFFFF) and one
// server player (id 1), neither owned. Whichever comes second makes the other
// hear of it; whichever leaves makes the remaining one hear of that.
class CNetSingleSession : public IKyNetSession
{
public:
  CNetSingleSession(CNetSingleService* service, SmartPtr<CCriticalSection> lock, const char* name);
  ~CNetSingleSession() override;
  CNetSingleSession(const CNetSingleSession&) = delete;
  CNetSingleSession& operator=(const CNetSingleSession&) = delete;

  ky_string GetName() const override { return m_name; }
  // 1 while the client exists, else 0.
  int32_t GetPlayerCount() const override;
  int32_t GetMaxPlayers() const override { return 1; }
  void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const override;
  IKyNetPlayerClient* CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                         const char* name) override;
  IKyNetPlayerServer* CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception) override;

  // With the lock held: the server or the client, null when absent.
  CNetSinglePlayer* FindPlayer(bool server) const noexcept { return server ? m_server : m_client; }
  // With the lock held, from the leaving player.
  void OnPlayerDestroyed(CNetSinglePlayer* player);
  void DetachService() noexcept { m_service = nullptr; }

private:
  CNetSingleService* m_service;
  SmartPtr<CCriticalSection> m_lock;
  ky_string m_name;
  CNetSinglePlayer* m_client = nullptr;
  CNetSinglePlayer* m_server = nullptr;
};
