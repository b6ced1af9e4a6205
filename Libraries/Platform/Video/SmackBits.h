#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads a Smacker bit stream: bits from the least significant end of each
// byte first. Reading past the end answers zero bits and marks the reader
// overrun, so a damaged stream ends the decode instead of reading on.
class CSmackBitReader
{
public:
  CSmackBitReader(const uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_bits(size * 8) {}

  unsigned Bit()
  {
    if (m_at >= m_bits)
    {
      m_overrun = true;
      return 0;
    }
    const unsigned bit = (m_bytes[m_at >> 3] >> (m_at & 7)) & 1u;
    ++m_at;
    return bit;
  }
  uint32_t Bits(int count)
  {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
      value |= Bit() << i;
    return value;
  }
  // The next count bits (at most 24) without moving on; bits past the end
  // read as zeros.
  uint32_t Peek(int count) const
  {
    const std::size_t byte = m_at >> 3;
    const std::size_t size = m_bits >> 3;
    uint32_t word = 0;
    if (byte + 4 <= size)
    {
      uint8_t four[4];
      std::memcpy(four, m_bytes + byte, 4);
      word = four[0] | (four[1] << 8) | (four[2] << 16) | (static_cast<uint32_t>(four[3]) << 24);
    }
    else
    {
      for (std::size_t i = 0; byte + i < size && i < 4; ++i)
        word |= static_cast<uint32_t>(m_bytes[byte + i]) << (8 * i);
    }
    return (word >> (m_at & 7)) & ((1u << count) - 1);
  }
  // Moves on count bits, as many reads of Bit would.
  void Skip(int count)
  {
    if (m_bits - m_at < static_cast<std::size_t>(count))
    {
      m_at = m_bits;
      m_overrun = true;
      return;
    }
    m_at += static_cast<std::size_t>(count);
  }
  bool Overrun() const { return m_overrun; }
  std::size_t Position() const { return m_at; }

private:
  const uint8_t* m_bytes;
  std::size_t m_bits;
  std::size_t m_at = 0;
  bool m_overrun = false;
};
