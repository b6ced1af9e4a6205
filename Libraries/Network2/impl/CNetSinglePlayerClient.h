/*
 * The client end of the loopback: it fixes the player's id and filters new names before the player
 * stores them.
 */
#pragma once

#include "Network2/IKyNetPlayerClient.h"
#include "Network2/NetIds.h"
#include "Network2/impl/CNetSingleEndpoint.h"

// The loopback's client player (id 0x00FFFFFF); the process always hosts.
class CNetSinglePlayerClient : public CNetSingleEndpoint<IKyNetPlayerClient>
{
public:
  CNetSinglePlayerClient(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, const char* name,
                         IKyNetSystem* system, IKyNetReception* reception)
      : CNetSingleEndpoint(session, std::move(lock), kNetSingleClientId, name, system, reception)
  {
  }

  bool SetName(const char* name) override
  {
    // An empty name is refused and the old one stays; CNetSinglePlayer::SetName itself would store
    // it, and would turn null into an empty name.
    if (!name || !*name)
    {
      return false;
    }
    m_player.SetName(name);
    return true;
  }
  bool IsHost() const override { return true; }
};
