#pragma once

#include <cstdint>

// Little-endian 32-bit fields of the resource containers and their records.
inline uint32_t GetResourceU32(const unsigned char* bytes)
{
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline void PutResourceU32(unsigned char* bytes, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
  {
    bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}
