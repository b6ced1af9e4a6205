#pragma once

#include "Network2/IKyNetSystem.h"

// The identifiers of the interface texts the client session shows.
namespace TextId
{
constexpr const char* kConnectionLost = "X005TA0403"; // The connection to the game was lost.
// Each way out of a network game says what happened.
constexpr const char* kHostEnded = "X006TA0082";   // The host has ended the game.
constexpr const char* kHostStopped = "X006TA0083"; // The host's game stopped: the connection was cut.
constexpr const char* kHostSilent = "X006TA0084";  // Nothing has come from the host for too long.
constexpr const char* kSentAway = "X006TA0085";    // The host has sent you away from the game.
// The host closed the link: nothing came from this game for too long.
constexpr const char* kGuestDropped = "X006TA0120";
// The host closed the link: it could not read what this game sent.
constexpr const char* kGuestRefused = "X006TA0121";

// The player's own player gone is being sent away; the host's, its end of
// the game.
inline const char* PlayerLeftText(bool own)
{
  return own ? kSentAway : kHostEnded;
}

inline const char* SessionLostText(NetLoss loss)
{
  switch (loss)
  {
  case NetLoss::kSilent:
    return kHostSilent;
  case NetLoss::kDropped:
    return kGuestDropped;
  case NetLoss::kRefused:
    return kGuestRefused;
  default:
    return kHostStopped;
  }
}
} // namespace TextId
