#pragma once

#include "Network2/CNetPlayerEndpoint.h"
#include "Network2/IKyNetPlayerClient.h"
#include "Network2/Tcp/Session/CNetDPlayPlayer.h"

// The client player of network play; IsHost tells whether this process
// created the session.
class CNetDPlayPlayerClient : public CNetPlayerEndpoint<IKyNetPlayerClient, CNetDPlayPlayer>
{
public:
  CNetDPlayPlayerClient(CNetDPlaySession* session, SmartPtr<CCriticalSection> lock, CLogFile* log,
                        uint32_t id, const char* name, bool host, IKyNetSystem* system,
                        IKyNetReception* reception)
      : CNetPlayerEndpoint(session, std::move(lock), log, id, name, system, reception), m_host(host)
  {
  }

  // Renames the player in the session's list; its own name stays the one
  // given at creation.
  bool SetName(const char* name) override;
  bool IsHost() const override { return m_host; }

private:
  bool m_host;
};
