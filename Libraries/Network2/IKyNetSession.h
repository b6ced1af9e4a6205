#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Network2/IKyNetPlayerEnum.h"

#include <cstdint>

class IKyNetPlayerClient;
class IKyNetPlayerServer;
class IKyNetReception;
class IKyNetSystem;

// The open session. Counts leave the server player out. Creating a player
// takes the two handlers in every case (they are deleted when the player
// cannot be made); the caller owns the player, which leaves the session when
// it is destroyed.
class IKyNetSession
{
public:
  virtual ~IKyNetSession() = default;
  virtual ky_string GetName() const = 0;
  virtual int32_t GetPlayerCount() const = 0;
  virtual int32_t GetMaxPlayers() const = 0;
  // Appends the client players.
  virtual void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const = 0;
  // Null for a null or empty name, or when no client can join.
  virtual IKyNetPlayerClient* CreateClientPlayer(IKyNetSystem* system, IKyNetReception* reception,
                                                 const char* name) = 0;
  virtual IKyNetPlayerServer* CreateServerPlayer(IKyNetSystem* system, IKyNetReception* reception) = 0;
};
