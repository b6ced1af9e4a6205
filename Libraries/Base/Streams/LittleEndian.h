#pragma once

#include <cstdint>

// Little-endian 32-bit words inside byte buffers: every file and wire format of
// the game stores its numbers this way, whatever the machine's own order.
inline uint32_t GetLE32(const unsigned char* bytes) noexcept
{
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline void PutLE32(unsigned char* bytes, uint32_t value) noexcept
{
  for (int i = 0; i < 4; ++i)
  {
    bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

inline int32_t GetInt32LE(const unsigned char* bytes) noexcept
{
  return static_cast<int32_t>(GetLE32(bytes));
}

inline void PutInt32LE(unsigned char* bytes, int32_t value) noexcept
{
  PutLE32(bytes, static_cast<uint32_t>(value));
}
