#pragma once

#include "Base/Strings/ky_string.h"

// What a lobby that started the game asks of it: the session's name, the
// player's name, and whether to create the session or join it.
class DPLobbySession
{
public:
  virtual ~DPLobbySession() = default;
  virtual ky_string GetSessionName() const = 0;
  virtual ky_string GetPlayerName() const = 0;
  virtual bool IsHost() const = 0;
};
