#pragma once

#include "Network2/IKyNetPlayer.h"

// The client's endpoint, one per process.
class IKyNetPlayerClient : public IKyNetPlayer
{
public:
  // A null or empty name is refused.
  virtual bool SetName(const char* name) = 0;
  // True when this process created the session rather than joined it.
  virtual bool IsHost() const = 0;
};
