#pragma once

#include <cstdint>

// Statistics hooks of a local player: the peer, the first header word (the
// magic) and the size of every message sent or received.
class IKyNetTraffic
{
public:
  virtual ~IKyNetTraffic() = default;
  virtual void OnSent(uint32_t to, uint32_t magic, uint32_t size) = 0;
  virtual void OnReceived(uint32_t from, uint32_t magic, uint32_t size) = 0;
};
