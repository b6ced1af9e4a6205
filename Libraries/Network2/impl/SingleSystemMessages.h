#pragma once

#include "Base/Containers/ky_vector.h"
#include "Network2/IKyNetSystem.h"

#include <cstdint>

// Session events of the loopback in the byte layout of the network
// transport's system messages, so that owners handle single and network play
// alike. Little-endian; unnamed bytes are zero.
//
// Player created, 48 bytes: 0 type 3; 4 player type 1; 8 id; 12 current
// players 1; 24 name record size 16; 32 short-name slot (4 bytes, always 0,
// never a pointer).
// Player destroyed, 52 bytes: 0 type 5; 4 player type 1; 8 id; 48 flags
// 0x100 for the server (id 1), else 0.
// Session lost, 8 bytes: 0 type 0x31; 4 why (`NetLoss`), read as a cut link
// when it is missing or unknown.
// Wrong password, 8 bytes: 0 type 0x32; 4 the refused IPv4 address.
namespace SingleSystemMessages
{
constexpr uint32_t kTypeCreated = 3;
constexpr uint32_t kTypeDestroyed = 5;
constexpr uint32_t kTypeSessionLost = 0x31;
constexpr uint32_t kTypeWrongPassword = 0x32;
constexpr int kCreatedSize = 48;
constexpr int kDestroyedSize = 52;
constexpr int kSessionLostSize = 8;
constexpr int kWrongPasswordSize = 8;
constexpr uint32_t kServerLeftFlag = 0x100;

ky_vector<uint8_t> MakePlayerCreated(uint32_t id);
ky_vector<uint8_t> MakePlayerDestroyed(uint32_t id);
ky_vector<uint8_t> MakeSessionLost(NetLoss loss = NetLoss::kCut);
ky_vector<uint8_t> MakeWrongPassword(uint32_t address);
}

// Hands one event to the handler: created -> OnPlayerJoined, destroyed ->
// OnPlayerLeft with the id at offset 8, session lost -> OnSessionLost,
// wrong password -> OnWrongPassword; other types are ignored. 1 when handled (also without a handler), 3 for
// an event shorter than its type needs.
int32_t DispatchSystemMessage(IKyNetSystem* handler, const uint8_t* data, int length);
