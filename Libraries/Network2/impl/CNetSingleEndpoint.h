/*
 * Binds a player interface to a CNetSinglePlayer for both loopback endpoints and passes the
 * constructor arguments on to CNetPlayerEndpoint.
 */
#pragma once

#include "Network2/CNetPlayerEndpoint.h"
#include "Network2/impl/CNetSinglePlayer.h"

// The loopback's client and server endpoints: each owns one
// CNetSinglePlayer.
template <class Interface> class CNetSingleEndpoint : public CNetPlayerEndpoint<Interface, CNetSinglePlayer>
{
public:
  // m_player needs `this->` because it comes from a base class that depends on the template
  // parameter.
  CNetSinglePlayer& Player() noexcept { return this->m_player; }

protected:
  CNetSingleEndpoint(CNetSingleSession* session, SmartPtr<CCriticalSection> lock, uint32_t id,
                     const char* name, IKyNetSystem* system, IKyNetReception* reception)
      : CNetPlayerEndpoint<Interface, CNetSinglePlayer>(session, std::move(lock), id, name, system, reception)
  {
  }
};
