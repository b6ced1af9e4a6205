#pragma once

#include "Network2/IKyNetPlayer.h"

// The server's endpoint, in the process that hosts the game.
class IKyNetPlayerServer : public IKyNetPlayer
{
public:
  // Removes a client from the session; ids 0 and 1 are refused.
  virtual bool DestroyRemotePlayer(uint32_t id) = 0;
  // 1..8 clients.
  virtual bool SetMaxPlayers(int32_t count) = 0;
  virtual bool AllowJoin(bool allow) = 0;
};
