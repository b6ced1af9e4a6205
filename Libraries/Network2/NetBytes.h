#pragma once

#include <cstdint>

// Little-endian 32-bit words inside message buffers and session events.
inline uint32_t GetNetU32(const uint8_t* bytes) noexcept
{
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

inline void PutNetU32(uint8_t* bytes, uint32_t value) noexcept
{
  for (int i = 0; i < 4; ++i)
  {
    bytes[i] = uint8_t(value >> (8 * i));
  }
}
