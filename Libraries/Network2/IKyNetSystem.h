#pragma once

#include "Network2/NetIds.h"

#include <cstdint>

// Why the link to the host was lost.
enum class NetLoss : uint32_t
{
  // The link closed without the host's player leaving first: its program
  // stopped.
  kCut = 0,
  // Nothing came from the host for too long.
  kSilent = 1,
  // The host closed the link because nothing came from this side for too
  // long (this program stalled).
  kDropped = 2,
  // The host closed the link because it could not read what this side sent
  // or this side was too slow to join.
  kRefused = 3,
};

// Session events of a local player. The host's player leaving (the host
// ended its game) arrives as OnPlayerLeft with the server's id 1; the loss
// of the link as OnSessionLost, which an owner that does not tell the ways
// apart takes as the server's leaving.
class IKyNetSystem
{
public:
  virtual ~IKyNetSystem() = default;
  virtual void OnPlayerJoined(uint32_t id) = 0;
  virtual void OnPlayerLeft(uint32_t id) = 0;
  virtual void OnSessionLost(NetLoss) { OnPlayerLeft(kNetServerId); }
  // Host only: a join from the IPv4 address (host order) was refused for a
  // wrong password.
  virtual void OnWrongPassword(uint32_t /*address*/) {}
};
