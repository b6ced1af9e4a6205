#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>
#include <vector>

// The frames of network play. Every frame is a 20-byte header and a body,
// little-endian:
//   0 uint32 magic "ZVNF"; 4 uint32 body length; 8 uint32 kind;
//   12 uint32 sender; 16 uint32 receiver.
// A body is at most as large as the largest message. A data frame's body is
// one framed message whose header size equals the body length.
namespace TcpFrame
{
constexpr uint32_t kMagic = 0x464E565A;
constexpr int kHeaderSize = 20;
constexpr uint32_t kMaxBody = uint32_t(CNetMsg::kMaxSize);
// Raised for every change in the wire format; both sides must agree.
constexpr uint32_t kProtocolVersion = 1;

enum Kind : uint32_t
{
  kHello = 1,          // joining side: application, protocol version, purpose
  kChallenge = 2,      // host: a fresh nonce, when the session has a password
  kProof = 3,          // joining side: the hash of the nonce and the password
  kWelcome = 4,        // host: joined; the session's description follows
  kRefuse = 5,         // host: the result code of the refusal
  kSessionInfo = 6,    // host: the session's description, after every change
  kCreatePlayer = 7,   // guest: a new player with its name
  kPlayerId = 8,       // host: the new player's id, or a refusal code
  kPlayerJoined = 9,   // host: a player was created
  kPlayerLeft = 10,    // host: a player was destroyed
  kSetName = 11,       // guest: the sender's new name
  kDestroyPlayer = 12, // guest: the sender leaves
  kData = 13,          // a message from the sender to the receiver
  kHeartbeat = 14,     // nothing; keeps a quiet link alive
  // Host: why it closes the link (a `CloseReason` word), sent just before.
  // A peer that does not know it skips it, so the version stays.
  kClose = 15,
};

// Why a host closes a guest's link.
enum CloseReason : uint32_t
{
  kCloseSilent = 1,   // nothing came from the guest for the dead-peer time
  kCloseBadFrame = 2, // the guest sent what the host cannot read
  kCloseNoHello = 3,  // the guest's hello did not come in time
  kCloseNoPlayer = 4, // the joined guest made no player in time
};

struct Header
{
  uint32_t length = 0;
  uint32_t kind = 0;
  uint32_t sender = 0;
  uint32_t receiver = 0;
};

void PutHeader(uint8_t* out, const Header& header) noexcept;
Header GetHeader(const uint8_t* in) noexcept;
uint32_t GetMagic(const uint8_t* in) noexcept;
// Header and body in one buffer.
std::vector<uint8_t> Make(uint32_t kind, uint32_t sender, uint32_t receiver, const void* body,
                          std::size_t size);
inline std::vector<uint8_t> Make(uint32_t kind, uint32_t sender, uint32_t receiver,
                                 const std::vector<uint8_t>& body)
{
  return Make(kind, sender, receiver, body.data(), body.size());
}
}
