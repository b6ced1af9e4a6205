#pragma once

#include <cstdint>

// The 32-bit word of one map cell:
//   bits 0-2   terrain (an LTerrainCategory identifier: whose land it is)
//   bits 3-5   ground (an LGroundCategory identifier)
//   bits 6-12  terrain-layer tile number (0..81)
//   bits 13-18 terrain-layer tile variant
//   bits 19-25 second-layer tile number (forest and mountain cells)
//   bits 26-31 second-layer tile variant
namespace MapCellWord
{
// A cell not read yet: every ground bit set (no ground), all else clear.
inline constexpr uint32_t kUnread = 0x38;

struct Field
{
  int shift;
  uint32_t mask;
};

inline constexpr Field kTerrain{0, 0x7};
inline constexpr Field kGround{3, 0x7};
inline constexpr Field kTerrainTile{6, 0x7F};
inline constexpr Field kTerrainVariant{13, 0x3F};
inline constexpr Field kOverlayTile{19, 0x7F};
inline constexpr Field kOverlayVariant{26, 0x3F};

// Every tile bit (6-31), and the second layer's (19-31).
inline constexpr uint32_t kTileBits = 0xFFFFFFC0u;
inline constexpr uint32_t kOverlayBits = 0xFFF80000u;

constexpr int Get(uint32_t word, Field field)
{
  return static_cast<int>((word >> field.shift) & field.mask);
}

// The word with the field replaced by the low bits of value.
constexpr uint32_t Set(uint32_t word, Field field, int value)
{
  return (word & ~(field.mask << field.shift)) | ((static_cast<uint32_t>(value) & field.mask) << field.shift);
}
}
