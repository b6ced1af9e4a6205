#pragma once

#include "Base/Strings/ky_string.h"

#include <cstdint>

// One listed player of a session.
class IKyNetPlayerEnum
{
public:
  virtual ~IKyNetPlayerEnum() = default;
  virtual ky_string GetName() const = 0;
  virtual uint32_t GetId() const = 0;
};
