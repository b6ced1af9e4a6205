#pragma once

#include "Platform/Com/GUID.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bodies of the control frames, little-endian. A text is one length byte
// and at most 255 bytes; a parse succeeds only when the body holds exactly
// the fields of its kind.
namespace TcpBodies
{
// Hello: application key (16 bytes), protocol version, purpose.
enum Purpose : uint8_t
{
  kJoin = 0,
  kQuery = 1, // only the description, then the host closes
};
struct Hello
{
  GUID application{};
  uint32_t version = 0;
  uint8_t purpose = kJoin;
};

// Session flags of the description.
constexpr uint32_t kJoinDisabled = 0x20;
constexpr uint32_t kPasswordRequired = 0x400;
// Player flag of a listed player.
constexpr uint32_t kServerPlayer = 0x100;
// Most players a description may list.
constexpr std::size_t kMaxListed = 64;

struct Player
{
  uint32_t id = 0;
  uint32_t flags = 0;
  std::string name;
};

// Welcome and SessionInfo: application, flags, maximum players (the server
// player counted; 0 for no limit), name, the players.
struct Description
{
  GUID application{};
  uint32_t flags = 0;
  uint32_t maxPlayers = 0;
  std::string name;
  std::vector<Player> players;
};

// PlayerJoined and PlayerLeft: id and flags.
struct PlayerEvent
{
  uint32_t id = 0;
  uint32_t flags = 0;
};

std::vector<uint8_t> EncodeHello(const Hello& hello);
std::optional<Hello> DecodeHello(const uint8_t* body, std::size_t size);
std::vector<uint8_t> EncodeDescription(const Description& description);
std::optional<Description> DecodeDescription(const uint8_t* body, std::size_t size);
std::vector<uint8_t> EncodePlayerEvent(const PlayerEvent& event);
std::optional<PlayerEvent> DecodePlayerEvent(const uint8_t* body, std::size_t size);
// One 32-bit word (Refuse, PlayerId).
std::vector<uint8_t> EncodeWord(uint32_t value);
std::optional<uint32_t> DecodeWord(const uint8_t* body, std::size_t size);
// One text (CreatePlayer, SetName); longer texts are cut at 255 bytes.
std::vector<uint8_t> EncodeText(const char* text);
std::optional<std::string> DecodeText(const uint8_t* body, std::size_t size);
}
