/*
 * Converts addresses between text and their parts, refusing text with spaces in the host or an
 * unusable port.
 */
#include "Network2/Tcp/Lobby/TcpAddress.h"

#include <cctype>

std::optional<TcpAddress> TcpAddress::Parse(const std::string& text)
{
  TcpAddress address;
  const std::size_t colon = text.rfind(':');
  // Without a colon the length is npos, which takes the whole text as the host.
  address.host = text.substr(0, colon);
  for (const char c : address.host)
  {
    if (std::isspace(static_cast<unsigned char>(c)))
    {
      return std::nullopt;
    }
  }
  if (colon == std::string::npos)
  {
    return address;
  }
  const std::string port = text.substr(colon + 1);
  // At most five digits keep the value at 99999 or less, so it cannot overflow before the range
  // check.
  if (port.empty() || port.size() > 5)
  {
    return std::nullopt;
  }
  unsigned value = 0;
  for (const char c : port)
  {
    if (!std::isdigit(static_cast<unsigned char>(c)))
    {
      return std::nullopt;
    }
    value = value * 10 + unsigned(c - '0');
  }
  if (value > 65535)
  {
    return std::nullopt;
  }
  address.port = uint16_t(value);
  return address;
}

std::string TcpAddress::Text() const
{
  return host + ":" + std::to_string(port);
}

std::string TcpAddress::Ipv4Text(uint32_t address)
{
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
         std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}
