#pragma once

#include <cstddef>

// The clocks and limits of network play. The game keeps the defaults; tests
// shorten them.
struct TcpTimings
{
  // A link that has sent nothing for this long sends a heartbeat.
  int heartbeatMs = 1000;
  // A link that has received nothing for this long is dead.
  int deadPeerMs = 10000;
  // Connecting and each step of the joining handshake; a peer that has not
  // finished its hello within it is dropped.
  int handshakeMs = 5000;
  // Links a session holds at once, those still saying hello included; more
  // are closed as they come.
  std::size_t maxLinks = 32;
  // Links from one address that have not finished their hello; more from
  // it are closed as they come, so that a stranger reconnecting over and
  // over cannot hold the session's links. Links that said hello do not
  // count: players behind one address rejoin as before.
  std::size_t maxWaitingPerAddress = 4;
  // After a wrong password an address waits this long before its next
  // password is checked, twice as long after each further wrong one, up to
  // the longest wait; a join meanwhile is refused unchecked.
  int passwordWaitMs = 1000;
  int passwordWaitMaxMs = 5 * 60 * 1000;
  // Bytes a link may hold unsent before further sends are refused.
  std::size_t maxQueued = std::size_t(64) << 20;
};
