#pragma once

#include "Network2/IKyNetPlayerServer.h"
#include "Network2/NetIds.h"
#include "Network2/impl/CNetSingleEndpoint.h"

// The loopback's server player (id 1, no name). There is nobody to remove
// and no session size to change, so the session operations refuse.
class CNetSinglePlayerServer : public CNetSingleEndpoint<IKyNetPlayerServer>
{
public:
  CNetSinglePlayerServer(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, IKyNetSystem* system,
                         IKyNetReception* reception)
      : CNetSingleEndpoint(session, std::move(lock), kNetServerId, "", system, reception)
  {
  }

  bool DestroyRemotePlayer(uint32_t) override { return false; }
  bool SetMaxPlayers(int32_t) override { return false; }
  bool AllowJoin(bool) override { return false; }
};
