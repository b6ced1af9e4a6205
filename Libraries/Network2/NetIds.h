#pragma once

#include <cstdint>

// Player identifiers on the network: the server player is always 1, 0
// addresses every player when the server sends, and the single-play client
// is 0x00FFFFFF; the network transport gives the other clients theirs.
constexpr uint32_t kNetAllPlayers = 0;
constexpr uint32_t kNetServerId = 1;
constexpr uint32_t kNetSingleClientId = 0x00FFFFFF;
