#include "Base/Files/Decompressor.h"

#include "Base/Files/CPackModel.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Platform/Os/CCriticalSection.h"
#include "Platform/Os/CScopedLock.h"

#include <cstring>

namespace
{
// One stream is decoded at a time in the process.
CCriticalSection& DecoderLock()
{
  static CCriticalSection section;
  return section;
}

// Reads fields of up to 12 bits, most significant bit first, from a bounded
// byte range; a field past the end of the input fails.
class CBitReader
{
public:
  CBitReader(const uint8_t* input, uint32_t length) : m_next(input), m_end(input + length) {}

  bool Read(int n, uint32_t& value)
  {
    if (!Ensure(n))
    {
      return false;
    }
    value = Peek(n);
    Skip(n);
    return true;
  }

  // True when at least n bits are loaded.
  bool Ensure(int n)
  {
    if (m_count < n)
    {
      Refill();
    }
    return m_count >= n;
  }
  // The next n loaded bits (n at most the loaded count) without taking them.
  uint32_t Peek(int n) const { return n == 0 ? 0 : static_cast<uint32_t>(m_bits >> (64 - n)); }
  void Skip(int n)
  {
    m_bits <<= n;
    m_count -= n;
  }

  // Input bytes whose bits have not been read at all.
  uint32_t UnreadBytes() const { return static_cast<uint32_t>(m_end - m_next) + m_count / 8; }

private:
  // Loads whole bytes until more than 56 bits are loaded or the input ends:
  // eight at once while eight remain.
  void Refill()
  {
    // Only the loaded bits stay: a load of eight bytes leaves the bits of
    // the bytes it did not count below them.
    m_bits = m_count == 0 ? 0 : m_bits & ~(~uint64_t{0} >> m_count);
    if (m_end - m_next >= 8)
    {
      uint64_t word = 0;
      for (int i = 0; i < 8; ++i)
      {
        word = word << 8 | m_next[i];
      }
      const int take = (64 - m_count) / 8;
      m_bits |= word >> m_count;
      m_next += take;
      m_count += take * 8;
      return;
    }
    while (m_count <= 56 && m_next != m_end)
    {
      m_bits |= static_cast<uint64_t>(*m_next++) << (56 - m_count);
      m_count += 8;
    }
  }

  const uint8_t* m_next;
  const uint8_t* m_end;
  uint64_t m_bits = 0;
  int m_count = 0;
};

class CDecoder
{
public:
  CDecoder(uint8_t* output, uint32_t capacity, const uint8_t* input, uint32_t length)
      : m_bits(input, length), m_start(output), m_out(output), m_end(output + capacity)
  {
  }

  // True when the end symbol arrives.
  bool Run()
  {
    for (;;)
    {
      int symbol = 0;
      if (!ReadSymbol(symbol))
      {
        return false;
      }
      bool good = true;
      if (symbol < CPackModel::kFirstMatch)
      {
        good = PutLiteral(static_cast<uint8_t>(symbol));
      }
      else if (symbol < CPackModel::kReshape)
      {
        good = CopyMatch(symbol);
      }
      else if (symbol == CPackModel::kReshape)
      {
        good = Reshape();
      }
      else
      {
        return true;
      }
      if (!good)
      {
        return false;
      }
    }
  }

  uint32_t SpaceLeft() const { return static_cast<uint32_t>(m_end - m_out); }
  uint32_t UnreadBytes() const { return m_bits.UnreadBytes(); }

private:
  // The group field and the rank offset after it, taken from the loaded bits
  // at once when both are there.
  bool ReadSymbol(int& symbol)
  {
    if (!m_bits.Ensure(CPackModel::kGroupFieldBits))
    {
      return false;
    }
    const CPackModel::SGroup& g = m_model.Group(static_cast<int>(m_bits.Peek(CPackModel::kGroupFieldBits)));
    const int width = CPackModel::kGroupFieldBits + g.bits;
    if (!m_bits.Ensure(width))
    {
      return false;
    }
    const uint32_t offset = m_bits.Peek(width) & ((1u << g.bits) - 1);
    m_bits.Skip(width);
    int rank = g.base + static_cast<int>(offset);
    if (rank >= CPackModel::kSymbols)
    {
      return false;
    }
    symbol = m_model.SymbolAt(rank);
    m_model.CountSymbol(symbol);
    return true;
  }

  bool PutLiteral(uint8_t byte)
  {
    if (m_out == m_end)
    {
      return false;
    }
    *m_out++ = byte;
    return true;
  }

  bool ReadLength(int symbol, uint32_t& length)
  {
    int code = symbol - CPackModel::kFirstMatch;
    if (code >= CPackModel::kDirectLengthCodes)
    {
      int j = code - CPackModel::kDirectLengthCodes;
      uint32_t extra = 0;
      if (!m_bits.Read(CPackModel::kLengthExtraBits[j], extra))
      {
        return false;
      }
      code = CPackModel::kLengthBase[j] + static_cast<int>(extra);
    }
    length = static_cast<uint32_t>(code + CPackModel::kMinMatch);
    return true;
  }

  bool ReadDistance(uint32_t& distance)
  {
    uint32_t v = 0;
    uint32_t high = 0;
    uint32_t low = 0;
    if (!m_bits.Read(CPackModel::kDistanceClassBits, v) || !m_bits.Read(CPackModel::kDistanceHighBits, high))
    {
      return false;
    }
    int lowBits = 1 + CPackModel::kDistanceExtraBits[v];
    if (!m_bits.Read(lowBits, low))
    {
      return false;
    }
    distance = ((high << lowBits) | low) + static_cast<uint32_t>(CPackModel::kDistanceBase[v]) *
                                               static_cast<uint32_t>(CPackModel::kDistanceUnit);
    return true;
  }

  // Copies from the output already written: the distances reach at most
  // 65,535 bytes back, within what a 64 KB window would still hold.
  bool CopyMatch(int symbol)
  {
    uint32_t length = 0;
    uint32_t distance = 0;
    if (!ReadLength(symbol, length) || !ReadDistance(distance) || SpaceLeft() < length || distance == 0 ||
        distance > static_cast<uint32_t>(m_out - m_start))
    {
      return false;
    }
    const uint8_t* from = m_out - distance;
    if (distance >= length)
    {
      std::memcpy(m_out, from, length);
    }
    else
    {
      CopyOverlapping(from, distance, length);
    }
    m_out += length;
    return true;
  }

  // An overlapping match repeats its last distance bytes: a run of one byte
  // is a fill, and from eight bytes back each piece of eight read is
  // written already.
  void CopyOverlapping(const uint8_t* from, uint32_t distance, uint32_t length)
  {
    uint32_t i = 0;
    if (distance == 1)
    {
      std::memset(m_out, *from, length);
      return;
    }
    if (distance >= 8)
    {
      for (; i + 8 <= length; i += 8)
      {
        std::memcpy(m_out + i, from + i, 8);
      }
    }
    for (; i < length; ++i)
    {
      m_out[i] = from[i];
    }
  }

  bool Reshape()
  {
    m_model.Reorder();
    int bits[CPackModel::kGroups];
    int width = 0;
    for (int k = 0; k < CPackModel::kGroups; ++k)
    {
      uint32_t bit = 0;
      for (;;)
      {
        if (!m_bits.Read(1, bit))
        {
          return false;
        }
        if (bit)
        {
          break;
        }
        if (++width > CPackModel::kMaxGroupBits)
        {
          return false;
        }
      }
      bits[k] = width;
    }
    return m_model.SetGroupBits(bits);
  }

  CPackModel m_model;
  CBitReader m_bits;
  uint8_t* m_start;
  uint8_t* m_out;
  uint8_t* m_end;
};
}

int DecodeBuffer(uint8_t* output, uint32_t* capacity, const uint8_t* input, uint32_t* length)
{
  if (!capacity || !length || (!output && *capacity) || (!input && *length))
  {
    return 0;
  }
  CScopedLock lock(&DecoderLock());
  CDecoder decoder(output, *capacity, input, *length);
  if (!decoder.Run())
  {
    return 0;
  }
  *capacity = decoder.SpaceLeft();
  *length = decoder.UnreadBytes();
  return 1;
}

bool DecompressStream(CKyStream& source, CStreamBits& destination)
{
  if (!source.IsReading() || source.GetSize() <= 0 || !destination.IsWriting())
  {
    return false;
  }
  uint8_t sizeBytes[4];
  if (!source.Serialize(sizeBytes, sizeof(sizeBytes)))
  {
    return false;
  }
  uint32_t unpacked = GetLE32(sizeBytes);
  int start = destination.GetPosition();
  if (unpacked > kMaxUnpackedSize || (unpacked > 0 && !destination.Reserve(static_cast<int>(unpacked))))
  {
    return false;
  }
  uint32_t capacity = unpacked;
  uint32_t length = static_cast<uint32_t>(source.GetSize() - source.GetPosition());
  uint8_t* output = unpacked > 0 ? destination.GetData() + start : nullptr;
  return DecodeBuffer(output, &capacity, source.GetData() + source.GetPosition(), &length) == 1 &&
         capacity == 0;
}
