/*
 * Tracks the two players of a local session and passes news of arrivals and departures between
 * them as queued system messages. The create methods build a player object, remember the
 * CNetSinglePlayer inside it and hand the outer object to the caller; OnPlayerDestroyed clears
 * that pointer again. Session and players share one critical section, which guards both pointers.
 */
#include "Network2/impl/CNetSingleSession.h"

#include "Network2/NetIds.h"
#include "Network2/impl/CNetSinglePlayer.h"
#include "Network2/impl/CNetSinglePlayerClient.h"
#include "Network2/impl/CNetSinglePlayerEnum.h"
#include "Network2/impl/CNetSinglePlayerServer.h"
#include "Network2/impl/CNetSingleService.h"
#include "Network2/impl/SingleSystemMessages.h"
#include "Platform/Os/CScopedLock.h"

CNetSingleSession::CNetSingleSession(CNetSingleService* service, SmartPtr<CCriticalSection> lock,
                                     const char* name)
    : m_service(service), m_lock(std::move(lock)), m_name(name ? name : "")
{
}

CNetSingleSession::~CNetSingleSession()
{
  // The guard is a local of the body, so it unlocks before the member m_lock gives up its
  // reference to the critical section.
  CScopedLock lock(m_lock.Get());
  if (m_service)
  {
    m_service->OnSessionDestroyed(this);
  }
  // Players that outlive the session find no peer any more.
  for (CNetSinglePlayer* player : {m_client, m_server})
  {
    if (player)
    {
      player->DetachSession();
    }
  }
}

int32_t CNetSingleSession::GetPlayerCount() const
{
  CScopedLock lock(m_lock.Get());
  return m_client ? 1 : 0;
}

void CNetSingleSession::EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const
{
  CScopedLock lock(m_lock.Get());
  if (m_client)
  {
    players.push_back(
        OwnerPtr<IKyNetPlayerEnum>(new CNetSinglePlayerEnum(m_client->GetName(), m_client->GetId())));
  }
}

IKyNetPlayerClient* CNetSingleSession::CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                                          const char* name)
{
  CScopedLock lock(m_lock.Get());
  // A refusal still consumes both handlers: they are deleted here, so the caller must not use them
  // after a null result.
  if (!name || !*name || m_client)
  {
    delete system;
    delete reception;
    return nullptr;
  }
  auto* client = new CNetSinglePlayerClient(this, m_lock, name, system, reception);
  m_client = &client->Player();
  // Just the player that was there first is sent a message; the newcomer gets none from here.
  if (m_server)
  {
    m_server->EnqueueSystem(SingleSystemMessages::MakePlayerCreated(kNetSingleClientId));
  }
  return client;
}

IKyNetPlayerServer* CNetSingleSession::CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception)
{
  CScopedLock lock(m_lock.Get());
  if (m_server)
  {
    delete system;
    delete reception;
    return nullptr;
  }
  auto* server = new CNetSinglePlayerServer(this, m_lock, system, reception);
  m_server = &server->Player();
  if (m_client)
  {
    m_client->EnqueueSystem(SingleSystemMessages::MakePlayerCreated(kNetServerId));
  }
  return server;
}

void CNetSingleSession::OnPlayerDestroyed(CNetSinglePlayer* player)
{
  // A player that holds neither slot is ignored, so its end is not announced.
  if (!player || (player != m_client && player != m_server))
  {
    return;
  }
  (player == m_client ? m_client : m_server) = nullptr;
  // The slot is already cleared, so the loop meets just the other player. The leaving one must
  // still be alive, because its id goes into the message.
  for (CNetSinglePlayer* remaining : {m_client, m_server})
  {
    if (remaining)
    {
      remaining->EnqueueSystem(SingleSystemMessages::MakePlayerDestroyed(player->GetId()));
    }
  }
}
