#pragma once

#include <cstdint>

// The adaptive code of the packed streams of resource containers, shared by
// the decoder and the content tools' encoder so that both keep the same
// state. Symbols 0..255 are literal bytes, 256..271 start a match, 272
// reshapes the code and 273 ends the stream. A symbol is sent as a 4-bit
// group number and then a rank offset of the group's width; the rank order
// maps ranks to symbols and is rebuilt from the symbol counts at each reshape.
class CPackModel
{
public:
  static constexpr int kSymbols = 274;
  static constexpr int kGroups = 16;
  static constexpr int kGroupFieldBits = 4;
  static constexpr int kMaxGroupBits = 8;
  static constexpr int kFirstMatch = 256;
  static constexpr int kReshape = 272;
  static constexpr int kEnd = 273;
  static constexpr int kMinMatch = 4;
  // Length codes 0..7 come straight from symbols 256..263; symbols 264..271
  // add extra bits to a base. The match length is the code plus kMinMatch.
  static constexpr int kDirectLengthCodes = 8;
  static constexpr int kLengthExtraBits[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr int kLengthBase[8] = {8, 10, 14, 22, 38, 70, 134, 262};
  static constexpr int kMaxMatch = 262 + 255 + kMinMatch;
  // Distance classes chosen by a 3-bit field: a number of 9 + extra bits
  // (8 high bits, then 1 + extra low bits) plus base * 512.
  static constexpr int kDistanceClassBits = 3;
  static constexpr int kDistanceHighBits = 8;
  static constexpr int kDistanceExtraBits[8] = {0, 0, 1, 2, 3, 4, 5, 6};
  static constexpr int kDistanceBase[8] = {0, 1, 2, 4, 8, 16, 32, 64};
  static constexpr int kDistanceUnit = 512;
  static constexpr int kMaxDistance = 65535;

  struct SGroup
  {
    int bits;
    int base;
  };

  // The starting state of every stream.
  CPackModel();

  int SymbolAt(int rank) const { return m_order[rank]; }
  int RankOf(int symbol) const { return m_rank[symbol]; }
  const SGroup& Group(int k) const { return m_groups[k]; }

  void CountSymbol(int symbol) { m_counts[symbol] = static_cast<int16_t>(m_counts[symbol] + 1); }
  // The first half of a reshape: orders the symbols by their counts, highest
  // first and the higher symbol first between equal counts, then halves
  // every count.
  void Reorder();
  // The second half: the groups from their widths (non-decreasing), each
  // base following the one before. False, with the groups unchanged, when a
  // width is out of range.
  bool SetGroupBits(const int bits[kGroups]);

private:
  int16_t m_counts[kSymbols];
  uint16_t m_order[kSymbols];
  uint16_t m_rank[kSymbols];
  SGroup m_groups[kGroups];
};
