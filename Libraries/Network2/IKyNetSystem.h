#pragma once

#include <cstdint>

// Session events of a local player. The loss of the whole session arrives as
// OnPlayerLeft with the server's id 1.
class IKyNetSystem
{
public:
  virtual ~IKyNetSystem() = default;
  virtual void OnPlayerJoined(uint32_t id) = 0;
  virtual void OnPlayerLeft(uint32_t id) = 0;
};
