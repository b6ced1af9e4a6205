#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A host and port written "host:port". The host may be empty (a host then
// listens on every address); the port may be left out for the default.
struct TcpAddress
{
  static constexpr uint16_t kDefaultPort = 28761;

  std::string host;
  uint16_t port = kDefaultPort;

  // None for a port that is not a number of 0..65535 or a host with spaces.
  static std::optional<TcpAddress> Parse(const std::string& text);
  std::string Text() const;
  // An IPv4 address (host order) as "a.b.c.d".
  static std::string Ipv4Text(uint32_t address);
};
