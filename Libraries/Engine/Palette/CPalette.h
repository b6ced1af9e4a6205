#pragma once

#include <cstdint>

// A palette object as the platform would make it from 256 entries in screen
// order (red, green, blue, flags): it hands its entries back and answers the
// entry nearest to a colour.
class CPalette
{
public:
  static constexpr int kEntries = 256;
  static constexpr int kBytes = kEntries * 4;

  // A black palette.
  CPalette();
  explicit CPalette(const uint8_t* screenEntries);

  void SetEntries(const uint8_t* screenEntries);
  const uint8_t* GetEntries() const { return m_entries; }
  // The index of the entry nearest to the colour: least squared distance
  // over red, green and blue, the lowest index on ties.
  int NearestIndex(int red, int green, int blue) const;

private:
  uint8_t m_entries[kBytes];
};
