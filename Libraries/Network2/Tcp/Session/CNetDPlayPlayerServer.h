#pragma once

#include "Network2/CNetPlayerEndpoint.h"
#include "Network2/IKyNetPlayerServer.h"
#include "Network2/NetIds.h"
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"

// The server player of network play (id 1), in the process that hosts.
class CNetDPlayPlayerServer : public CNetPlayerEndpoint<IKyNetPlayerServer, CNetDPlayPlayer>
{
public:
  CNetDPlayPlayerServer(CNetDPlaySession* session, SmartPtr<CCriticalSection> lock, CLogFile* log,
                        IKyNetSystem* system, IKyNetReception* reception)
      : CNetPlayerEndpoint(session, std::move(lock), log, kNetServerId, "SERVER", system, reception)
  {
  }

  // Removes a client of another process; 0, 1 and the host's own players
  // are refused.
  bool DestroyRemotePlayer(uint32_t id) override;
  // 1..8 clients; the session's maximum counts the server player too.
  bool SetMaxPlayers(int32_t count) override;
  bool AllowJoin(bool allow) override;
};
