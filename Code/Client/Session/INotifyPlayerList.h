#pragma once

#include "Base/Containers/ky_vector.h"
#include "Client/Lobby/CPlayerListEntry.h"

// Told when the server has sent a new list of its player slots.
class INotifyPlayerList
{
public:
  virtual ~INotifyPlayerList() = default;
  virtual void OnPlayerListChanged(const ky_vector<CPlayerListEntry>& list) = 0;
};
