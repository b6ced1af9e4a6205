#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Network2/IKyNetPlayerEnum.h"

#include <cstdint>

// One listed session that may be joined. Counts leave the server player out.
class IKyNetSessEnum
{
public:
  virtual ~IKyNetSessEnum() = default;
  virtual ky_string GetName() const = 0;
  virtual int32_t GetPlayerCount() const = 0;
  virtual int32_t GetMaxPlayers() const = 0;
  virtual bool HasPassword() const = 0;
  virtual void EnumPlayers(ky_vector<OwnerPtr<IKyNetPlayerEnum>>& players) const = 0;
};
