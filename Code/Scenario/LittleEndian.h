/*
 * Stores a 32-bit integer as four bytes, lowest first, and reads it back, with the same result on
 * hosts of either byte order.
 */
#pragma once

#include <cstdint>

// Little-endian 32-bit values inside byte buffers of the file formats.
inline void PutInt32LE(unsigned char* at, int32_t value)
{
  // Unsigned bits make the shifts well defined: -2 becomes FE FF FF FF.
  const uint32_t bits = static_cast<uint32_t>(value);
  at[0] = static_cast<unsigned char>(bits);
  at[1] = static_cast<unsigned char>(bits >> 8);
  at[2] = static_cast<unsigned char>(bits >> 16);
  at[3] = static_cast<unsigned char>(bits >> 24);
}

inline int32_t GetInt32LE(const unsigned char* at)
{
  // Each byte is widened to unsigned first, since shifting a promoted int by 24 could reach the
  // sign bit.
  const uint32_t bits = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                        static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
  return static_cast<int32_t>(bits);
}
