#pragma once

#include "Network2/Tcp/Io/TcpTimings.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Platform/Net/CSocket.h"

#include <cstdint>
#include <vector>

// The joining side of the handshake, run on the caller's thread: connect,
// say hello with the application and the protocol version, answer a
// challenge with the proof of the password, and take the host's
// description. `result` is 0 on success, else the refusal or failure.
struct GuestHandshake
{
  uint32_t result = 0;
  CSocket socket; // joined: handed to the session
  TcpBodies::Description description;
  std::vector<uint8_t> received; // bytes read past the handshake

  static GuestHandshake Run(const char* host, uint16_t port, const GUID& application, uint8_t purpose,
                            const char* password, const TcpTimings& timings);
};
