/*
 * Builds session events as little-endian byte buffers and turns such buffers back into calls on an
 * IKyNetSystem handler. The Make functions and DispatchSystemMessage have to agree on the offsets:
 * the first four bytes select the event, and what follows depends on it. Each event has a minimum
 * size, which is checked before its fields are read.
 */
#include "Network2/impl/SingleSystemMessages.h"

#include "Base/Streams/LittleEndian.h"
#include "Network2/IKyNetPlayer.h"
#include "Network2/IKyNetSystem.h"
#include "Network2/NetIds.h"

namespace SingleSystemMessages
{
namespace
{
// The size must be at least 12, since three words are written without a check.
ky_vector<uint8_t> Event(int size, uint32_t type, uint32_t id)
{
  ky_vector<uint8_t> bytes;
  bytes.resize(std::size_t(size), 0);
  PutLE32(bytes.data(), type);
  PutLE32(bytes.data() + 4, 1); // a player, not a group
  PutLE32(bytes.data() + 8, id);
  return bytes;
}

ky_vector<uint8_t> TypeAndWord(uint32_t type, uint32_t word)
{
  ky_vector<uint8_t> bytes;
  bytes.resize(8, 0);
  PutLE32(bytes.data(), type);
  PutLE32(bytes.data() + 4, word);
  return bytes;
}

// The reason of a session-lost event; one this side does not know counts
// as a cut link.
NetLoss LossOf(const uint8_t* data, int length)
{
  const uint32_t why = length >= kSessionLostSize ? GetLE32(data + 4) : 0;
  // The test takes kRefused as the highest reason, so an enumerator added above it would arrive as
  // kCut until this bound moves.
  return why <= uint32_t(NetLoss::kRefused) ? NetLoss(why) : NetLoss::kCut;
}
}

ky_vector<uint8_t> MakePlayerCreated(uint32_t id)
{
  ky_vector<uint8_t> bytes = Event(kCreatedSize, kTypeCreated, id);
  PutLE32(bytes.data() + 12, 1);
  PutLE32(bytes.data() + 24, 16);
  return bytes;
}

ky_vector<uint8_t> MakePlayerDestroyed(uint32_t id)
{
  ky_vector<uint8_t> bytes = Event(kDestroyedSize, kTypeDestroyed, id);
  PutLE32(bytes.data() + 48, id == kNetServerId ? kServerLeftFlag : 0);
  return bytes;
}

ky_vector<uint8_t> MakeSessionLost(NetLoss loss)
{
  return TypeAndWord(kTypeSessionLost, static_cast<uint32_t>(loss));
}

ky_vector<uint8_t> MakeWrongPassword(uint32_t address)
{
  return TypeAndWord(kTypeWrongPassword, address);
}
}

int32_t DispatchSystemMessage(IKyNetSystem* handler, const uint8_t* data, int length)
{
  using namespace SingleSystemMessages;
  // This test comes first, so without a handler even null or short data counts as handled.
  if (!handler)
  {
    return IKyNetPlayer::kReceiveSystem;
  }
  if (!data || length < 4)
  {
    return IKyNetPlayer::kReceiveError;
  }
  switch (GetLE32(data))
  {
  case kTypeCreated:
    if (length < kCreatedSize)
    {
      return IKyNetPlayer::kReceiveError;
    }
    handler->OnPlayerJoined(GetLE32(data + 8));
    break;
  case kTypeDestroyed:
    // The full size is demanded although the id ends at byte 12: a destroyed event of 48 bytes is
    // an error.
    if (length < kDestroyedSize)
    {
      return IKyNetPlayer::kReceiveError;
    }
    handler->OnPlayerLeft(GetLE32(data + 8));
    break;
  // No length check is needed here because LossOf copes with a missing reason; an event of just
  // four bytes still reaches the handler.
  case kTypeSessionLost:
    handler->OnSessionLost(LossOf(data, length));
    break;
  case kTypeWrongPassword:
    if (length < kWrongPasswordSize)
    {
      return IKyNetPlayer::kReceiveError;
    }
    handler->OnWrongPassword(GetLE32(data + 4));
    break;
  default:
    break;
  }
  return IKyNetPlayer::kReceiveSystem;
}
