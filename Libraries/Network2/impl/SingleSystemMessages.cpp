#include "Network2/impl/SingleSystemMessages.h"

#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetSystem.h"
#include "Network2/NetBytes.h"

namespace SingleSystemMessages
{
namespace
{
ky_vector<uint8_t> Event(int size, uint32_t type, uint32_t id)
{
  ky_vector<uint8_t> bytes;
  bytes.resize(std::size_t(size), 0);
  PutNetU32(bytes.data(), type);
  PutNetU32(bytes.data() + 4, 1); // a player, not a group
  PutNetU32(bytes.data() + 8, id);
  return bytes;
}
}

ky_vector<uint8_t> MakePlayerCreated(uint32_t id)
{
  ky_vector<uint8_t> bytes = Event(kCreatedSize, kTypeCreated, id);
  PutNetU32(bytes.data() + 12, 1);
  PutNetU32(bytes.data() + 24, 16);
  return bytes;
}

ky_vector<uint8_t> MakePlayerDestroyed(uint32_t id)
{
  ky_vector<uint8_t> bytes = Event(kDestroyedSize, kTypeDestroyed, id);
  PutNetU32(bytes.data() + 48, id == 1 ? kServerLeftFlag : 0);
  return bytes;
}
}

int32_t DispatchSystemMessage(IKyNetSystem* handler, const uint8_t* data, int length)
{
  using namespace SingleSystemMessages;
  if (!handler)
  {
    return IKyNetPlayer::kReceiveSystem;
  }
  if (!data || length < 4)
  {
    return IKyNetPlayer::kReceiveError;
  }
  switch (GetNetU32(data))
  {
  case kTypeCreated:
    if (length < kCreatedSize)
    {
      return IKyNetPlayer::kReceiveError;
    }
    handler->OnPlayerJoined(GetNetU32(data + 8));
    break;
  case kTypeDestroyed:
    if (length < kDestroyedSize)
    {
      return IKyNetPlayer::kReceiveError;
    }
    handler->OnPlayerLeft(GetNetU32(data + 8));
    break;
  case kTypeSessionLost:
    handler->OnPlayerLeft(1);
    break;
  default:
    break;
  }
  return IKyNetPlayer::kReceiveSystem;
}
