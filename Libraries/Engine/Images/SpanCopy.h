#pragma once

#include <cstdint>
#include <cstring>

// The moves that copy a run's pixels: fixed-size moves that may overlap
// each other, so that a run of up to 64 pixels needs no loop or call.
namespace SpanCopy
{
// Copies size to 2 * size bytes as a head and a tail move of size bytes,
// both read before either is written.
template <int size> inline void CopyOverlapping(uint8_t* out, const uint8_t* in, int length)
{
  uint8_t head[size];
  uint8_t tail[size];
  std::memcpy(head, in, size);
  std::memcpy(tail, in + length - size, size);
  std::memcpy(out, head, size);
  std::memcpy(out + length - size, tail, size);
}

// Copies 1 or more bytes between places that do not overlap: 1 to 3 bytes
// as three single bytes (the first, the middle and the last), 4 to 64 as
// two moves, longer ones through memcpy.
inline void CopyPixels(uint8_t* out, const uint8_t* in, int length)
{
  if (length >= 8)
  {
    if (length <= 16)
    {
      CopyOverlapping<8>(out, in, length);
    }
    else if (length <= 32)
    {
      CopyOverlapping<16>(out, in, length);
    }
    else if (length <= 64)
    {
      CopyOverlapping<32>(out, in, length);
    }
    else
    {
      std::memcpy(out, in, static_cast<std::size_t>(length));
    }
  }
  else if (length >= 4)
  {
    CopyOverlapping<4>(out, in, length);
  }
  else
  {
    out[0] = in[0];
    out[length / 2] = in[length / 2];
    out[length - 1] = in[length - 1];
  }
}
}
