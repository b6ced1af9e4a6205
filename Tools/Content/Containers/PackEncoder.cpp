/*
 * Packs bytes into a stream of literals and back references, coded with group widths that adapt to
 * the data. PackBytes writes the unpacked size, FindTokens splits the input into tokens with
 * CMatchFinder, and CEncoder writes them block by block through CBitWriter. Before each block the
 * model is reordered and FitGroups picks the widths that suit that block's symbols. The encoder
 * and a reader must take the same steps in the same order, because symbols are written as ranks in
 * a model that changes along the way.
 */
#include "Content/Containers/PackEncoder.h"

#include "Base/Files/CPackModel.h"
#include "Base/Files/Decompressor.h"
#include "Base/Streams/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// Symbols between two reshapes: small enough that the 16-bit counts stay far
// from overflowing, large enough that the group widths pay for themselves.
constexpr std::size_t kBlockSymbols = 8192;
constexpr int kHashBits = 16;
// At most this many earlier positions are tried for one match, which bounds the time spent on
// repetitive data at the price of sometimes missing a longer match.
constexpr int kChainDepth = 48;
constexpr uint32_t kNoPosition = 0xFFFFFFFFu;

struct SToken
{
  uint32_t length; // 0 for a literal
  uint32_t value;  // the byte of a literal, the distance of a match
};

class CBitWriter
{
public:
  explicit CBitWriter(std::vector<uint8_t>& out) : m_out(out) {}

  // Bits go out highest first, so Write(5, 3) sends 1, 0, 1. A width of 0 writes nothing, which a
  // group of a single rank relies on.
  void Write(uint32_t value, int n)
  {
    for (int i = n - 1; i >= 0; --i)
    {
      m_byte = static_cast<uint8_t>(m_byte << 1 | ((value >> i) & 1u));
      if (++m_count == 8)
      {
        m_out.push_back(m_byte);
        m_byte = 0;
        m_count = 0;
      }
    }
  }

  // Fills the last byte with zero bits at its low end: a pending 101 becomes 10100000. Nothing
  // does this on destruction, so it must be called after the last Write.
  void Flush()
  {
    if (m_count > 0)
    {
      m_out.push_back(static_cast<uint8_t>(m_byte << (8 - m_count)));
      m_byte = 0;
      m_count = 0;
    }
  }

private:
  std::vector<uint8_t>& m_out;
  uint8_t m_byte = 0;
  int m_count = 0;
};

// Matching over hash chains of 4-byte prefixes, with one step of lazy
// evaluation: a match is put off by a literal when the next position has a
// longer one.
class CMatchFinder
{
public:
  CMatchFinder(const uint8_t* data, std::size_t size)
      : m_data(data), m_size(size), m_head(std::size_t{1} << kHashBits, kNoPosition),
        m_previous(size, kNoPosition)
  {
  }

  // The longest earlier match at position i (length 0 when there is none).
  SToken Best(std::size_t i) const
  {
    // Position i must not have been inserted yet, or it would find itself at distance 0.
    SToken best{0, 0};
    if (i + CPackModel::kMinMatch > m_size)
    {
      return best;
    }
    std::size_t limit = std::min<std::size_t>(CPackModel::kMaxMatch, m_size - i);
    uint32_t candidate = m_head[Hash(i)];
    for (int depth = 0; depth < kChainDepth && candidate != kNoPosition; ++depth)
    {
      // A chain runs from the newest position to the oldest, so distances only grow and the first
      // one too far ends the search.
      std::size_t distance = i - candidate;
      if (distance > CPackModel::kMaxDistance)
      {
        break;
      }
      uint32_t length = 0;
      // The bytes are compared in full because different prefixes can share a hash. The match may
      // run past i into the bytes it describes: in a run of one byte, distance 1 covers the rest
      // of the run up to the limit.
      while (length < limit && m_data[candidate + length] == m_data[i + length])
      {
        ++length;
      }
      // Only a longer match replaces the best one, so the nearest of equally long matches is kept.
      if (length > best.length)
      {
        best = {length, static_cast<uint32_t>(distance)};
        if (length == limit)
        {
          break;
        }
      }
      candidate = m_previous[candidate];
    }
    return best.length >= CPackModel::kMinMatch ? best : SToken{0, 0};
  }

  // Positions must be inserted in rising order, each once, to keep the chains sorted from new to
  // old.
  void Insert(std::size_t i)
  {
    if (i + CPackModel::kMinMatch <= m_size)
    {
      uint32_t h = Hash(i);
      m_previous[i] = m_head[h];
      m_head[h] = static_cast<uint32_t>(i);
    }
  }

private:
  uint32_t Hash(std::size_t i) const
  {
    uint32_t v;
    std::memcpy(&v, m_data + i, 4);
    // The product is meant to wrap at 32 bits, and its top 16 bits select the chain. Four bytes
    // from i must be readable, so callers check the remaining length first.
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const uint8_t* m_data;
  std::size_t m_size;
  std::vector<uint32_t> m_head;
  std::vector<uint32_t> m_previous;
};

std::vector<SToken> FindTokens(const uint8_t* data, std::size_t size)
{
  std::vector<SToken> tokens;
  CMatchFinder finder(data, size);
  SToken match = finder.Best(0);
  std::size_t i = 0;
  // At the top of each pass match is the best match at i, and just the positions before i have
  // been inserted.
  while (i < size)
  {
    finder.Insert(i);
    SToken next = i + 1 < size ? finder.Best(i + 1) : SToken{0, 0};
    // With a match of 5 at i and one of 7 at i + 1, the byte at i goes out as a literal and the
    // longer match is weighed in turn against the one at i + 2. On a tie the match at i is taken.
    if (match.length == 0 || next.length > match.length)
    {
      tokens.push_back({0, data[i]});
      ++i;
      match = next;
      continue;
    }
    tokens.push_back(match);
    // The positions inside the match are inserted too, so that later data can refer to them.
    for (std::size_t k = 1; k < match.length; ++k)
    {
      finder.Insert(i + k);
    }
    i += match.length;
    match = i < size ? finder.Best(i) : SToken{0, 0};
  }
  return tokens;
}

// The symbol of a token, with its length code for a match.
int SymbolOf(const SToken& token, int& lengthSlot)
{
  // A slot of -1 tells PutToken that no extra length bits follow, as for literals and for short
  // lengths that have a symbol of their own.
  lengthSlot = -1;
  if (token.length == 0)
  {
    return static_cast<int>(token.value);
  }
  int code = static_cast<int>(token.length) - CPackModel::kMinMatch;
  if (code < CPackModel::kDirectLengthCodes)
  {
    return CPackModel::kFirstMatch + code;
  }
  // Walks down to the last slot whose base does not exceed the code; the rest above that base is
  // sent as extra bits.
  int j = 7;
  while (CPackModel::kLengthBase[j] > code)
  {
    --j;
  }
  lengthSlot = j;
  return CPackModel::kFirstMatch + CPackModel::kDirectLengthCodes + j;
}

// The non-decreasing group widths that address every rank and cost the
// fewest bits for the given use of each rank.
std::array<int, CPackModel::kGroups> FitGroups(const std::array<uint64_t, CPackModel::kSymbols>& uses)
{
  constexpr int kRanks = CPackModel::kSymbols;
  constexpr int kWidths = CPackModel::kMaxGroupBits + 1;
  constexpr uint64_t kNever = ~uint64_t{0};
  // Running totals, so that the uses of the ranks from s up to next are sum[next] - sum[s] without
  // a loop.
  std::array<uint64_t, kRanks + 1> sum{};
  for (int r = 0; r < kRanks; ++r)
  {
    sum[r + 1] = sum[r] + uses[r];
  }
  // cost[k][s][w]: the fewest bits for ranks s.. with groups k.., the
  // group before k being w bits wide.
  static thread_local uint64_t cost[CPackModel::kGroups + 1][kRanks + 1][kWidths];
  static thread_local int8_t choice[CPackModel::kGroups + 1][kRanks + 1][kWidths];
  for (int k = CPackModel::kGroups; k >= 0; --k)
  {
    for (int s = 0; s <= kRanks; ++s)
    {
      for (int w = 0; w < kWidths; ++w)
      {
        // Once all ranks are covered no further bits are needed, and the remaining groups keep the
        // width w. Ranks left over after the last group make the choice impossible.
        uint64_t best = s == kRanks ? 0 : kNever;
        int pick = w;
        for (int b = w; k < CPackModel::kGroups && s < kRanks && b < kWidths; ++b)
        {
          int next = std::min(kRanks, s + (1 << b));
          uint64_t rest = cost[k + 1][next][b];
          // A group of b bits covers 2^b ranks and costs b bits for each use. With b = 2 and ten
          // uses among its four ranks it adds 20 bits to the rest. The test for kNever comes
          // first, as adding to it would wrap to a small cost.
          if (rest != kNever && rest + (sum[next] - sum[s]) * b < best)
          {
            best = rest + (sum[next] - sum[s]) * b;
            pick = b;
          }
        }
        cost[k][s][w] = best;
        choice[k][s][w] = static_cast<int8_t>(pick);
      }
    }
  }
  std::array<int, CPackModel::kGroups> bits{};
  int s = 0;
  int w = 0;
  // Follows the stored choices forward from rank 0, each group starting where the one before it
  // ended.
  for (int k = 0; k < CPackModel::kGroups; ++k)
  {
    w = choice[k][s][w];
    bits[k] = w;
    s = std::min(kRanks, s + (1 << w));
  }
  return bits;
}

class CEncoder
{
public:
  // The slots are needed before the first Reshape, because the first symbol written is coded with
  // the model's initial groups.
  explicit CEncoder(std::vector<uint8_t>& out) : m_bits(out) { UpdateSlots(); }

  void Encode(const std::vector<SToken>& tokens)
  {
    // 20000 tokens make blocks of 8192, 8192 and 3616. Each reshape symbol is still coded with the
    // previous widths; the new ones apply from the block's first token. Without tokens only the
    // end symbol is written.
    for (std::size_t first = 0; first < tokens.size(); first += kBlockSymbols)
    {
      std::size_t last = std::min(tokens.size(), first + kBlockSymbols);
      PutSymbol(CPackModel::kReshape);
      Reshape(tokens, first, last);
      for (std::size_t t = first; t < last; ++t)
      {
        PutToken(tokens[t]);
      }
    }
    PutSymbol(CPackModel::kEnd);
    m_bits.Flush();
  }

private:
  void Reshape(const std::vector<SToken>& tokens, std::size_t first, std::size_t last)
  {
    // The reordering comes before the counting, since uses are counted by rank and must refer to
    // the ranks the block will be written with.
    m_model.Reorder();
    std::array<uint64_t, CPackModel::kSymbols> uses{};
    for (std::size_t t = first; t < last; ++t)
    {
      int slot;
      ++uses[m_model.RankOf(SymbolOf(tokens[t], slot))];
    }
    // The block ends with the next reshape or the end symbol.
    ++uses[m_model.RankOf(last == tokens.size() ? CPackModel::kEnd : CPackModel::kReshape)];
    std::array<int, CPackModel::kGroups> bits = FitGroups(uses);
    int width = 0;
    for (int b : bits)
    {
      // Each width is sent as its rise over the one before: that many zero bits, then a one.
      // Widths 2, 2, 4 become 001, 1, 001. This works only because FitGroups never lets a width
      // fall.
      m_bits.Write(1, b - width + 1);
      width = b;
    }
    m_model.SetGroupBits(bits.data());
    UpdateSlots();
  }

  // Maps each rank to its group for PutSymbol. It must run again whenever the group widths change.
  // The last groups may reach beyond the final rank, hence the second bound.
  void UpdateSlots()
  {
    for (int k = 0; k < CPackModel::kGroups; ++k)
    {
      const CPackModel::SGroup& g = m_model.Group(k);
      for (int r = g.base; r < g.base + (1 << g.bits) && r < CPackModel::kSymbols; ++r)
      {
        m_groupOf[r] = static_cast<uint8_t>(k);
      }
    }
  }

  void PutSymbol(int symbol)
  {
    int rank = m_model.RankOf(symbol);
    const CPackModel::SGroup& g = m_model.Group(m_groupOf[rank]);
    // The group number takes a fixed number of bits, then comes the place within the group. In a
    // group with base 8 and 3 bits, rank 13 is sent as 5.
    m_bits.Write(m_groupOf[rank], CPackModel::kGroupFieldBits);
    m_bits.Write(static_cast<uint32_t>(rank - g.base), g.bits);
    m_model.CountSymbol(symbol);
  }

  void PutToken(const SToken& token)
  {
    int slot;
    PutSymbol(SymbolOf(token, slot));
    if (token.length == 0)
    {
      return;
    }
    if (slot >= 0)
    {
      int code = static_cast<int>(token.length) - CPackModel::kMinMatch;
      m_bits.Write(static_cast<uint32_t>(code - CPackModel::kLengthBase[slot]),
                   CPackModel::kLengthExtraBits[slot]);
    }
    uint32_t v = 0;
    // Finds the highest distance class whose base is not above the distance. The limit of 7 also
    // keeps v + 1 within the classes in use.
    while (v < 7 &&
           token.value >= static_cast<uint32_t>(CPackModel::kDistanceBase[v + 1] * CPackModel::kDistanceUnit))
    {
      ++v;
    }
    uint32_t number =
        token.value - static_cast<uint32_t>(CPackModel::kDistanceBase[v] * CPackModel::kDistanceUnit);
    // What is left above the class base is split into a high part of fixed width and a low part
    // that varies by class: with 3 low bits, 44 is sent as 5 and then 4.
    int lowBits = 1 + CPackModel::kDistanceExtraBits[v];
    m_bits.Write(v, CPackModel::kDistanceClassBits);
    m_bits.Write(number >> lowBits, CPackModel::kDistanceHighBits);
    m_bits.Write(number & ((1u << lowBits) - 1), lowBits);
  }

  CPackModel m_model;
  CBitWriter m_bits;
  uint8_t m_groupOf[CPackModel::kSymbols] = {};
};
}

bool PackBytes(const uint8_t* data, std::size_t size, std::vector<uint8_t>& packed)
{
  // The output is cleared first, so it must not be the vector that data points into. Input above
  // the limit leaves it empty.
  packed.clear();
  if (size > kMaxUnpackedSize)
  {
    return false;
  }
  // The unpacked size takes the first four bytes, low byte first, and the encoder appends its bits
  // behind them.
  packed.resize(4);
  PutLE32(packed.data(), static_cast<uint32_t>(size));
  CEncoder encoder(packed);
  encoder.Encode(FindTokens(data, size));
  return true;
}
