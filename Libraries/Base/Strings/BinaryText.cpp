/*
 * Converts between bytes and six-bit characters by walking single bits, so groups may straddle
 * byte boundaries.
 */
#include "Base/Strings/BinaryText.h"

#include <cstring>

namespace
{
constexpr int kFirstCode = 33;
}

int EncodedBinaryTextSize(int count)
{
  int bits = count * 8;
  // Three bytes are 24 bits: 4 characters plus the zero make 5. Four bytes are 32 bits: 5 full
  // groups, one partial and the zero make 7.
  return bits / 6 + 1 + (bits % 6 ? 1 : 0);
}

void EncodeBinaryText(char* out, int* length, const uint8_t* bytes, int count)
{
  int size = EncodedBinaryTextSize(count);
  std::memset(out, 0, size_t(size));
  int bits = count * 8;
  for (int group = 0; group * 6 < bits; ++group)
  {
    int value = 0;
    for (int b = 0; b < 6; ++b)
    {
      int bit = group * 6 + b;
      // Bits past the input count as 0: the single byte 0xFF gives the values 63 and 48.
      int set = bit < bits ? (bytes[bit / 8] >> (7 - bit % 8)) & 1 : 0;
      value = value << 1 | set;
    }
    out[group] = static_cast<char>(value + kFirstCode);
  }
  *length = size;
}

void DecodeBinaryText(uint8_t* out, int* length, const char* text, int characters)
{
  int count = characters * 6 / 8;
  std::memset(out, 0, size_t(count));
  for (int c = 0; c < characters; ++c)
  {
    int value = (static_cast<unsigned char>(text[c]) - kFirstCode) & 0x3F;
    for (int b = 0; b < 6; ++b)
    {
      int bit = c * 6 + b;
      // Leftover padding bits that fill no whole byte are dropped.
      if (bit / 8 < count && (value >> (5 - b)) & 1)
      {
        out[bit / 8] = static_cast<uint8_t>(out[bit / 8] | 1 << (7 - bit % 8));
      }
    }
  }
  *length = count;
}
