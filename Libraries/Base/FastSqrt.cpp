#include "Base/FastSqrt.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{
// Entry i: the top seven mantissa bits of the root of 1 + i/128 (even
// exponent, i < 128) or of 2 * (1 + (i - 128)/128) (odd exponent).
std::array<uint8_t, 256> MakeRootTable()
{
  std::array<uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i)
  {
    double m = i < 128 ? 1.0 + i / 128.0 : 2.0 * (1.0 + (i - 128) / 128.0);
    table[i] = static_cast<uint8_t>(std::floor((std::sqrt(m) - 1.0) * 128.0));
  }
  return table;
}
}

float FastSqrt(float x)
{
  if (x == 0.0f)
  {
    return 0.0f;
  }
  static const std::array<uint8_t, 256> table = MakeRootTable();
  uint32_t bits = std::bit_cast<uint32_t>(x);
  int exponent = int((bits >> 23) & 0xFF) - 127;
  uint32_t index = ((exponent & 1) ? 0x80u : 0u) | ((bits >> 16) & 0x7Fu);
  uint32_t resultExponent = uint32_t((exponent >> 1) + 127);
  return std::bit_cast<float>(resultExponent << 23 | uint32_t(table[index]) << 16);
}
