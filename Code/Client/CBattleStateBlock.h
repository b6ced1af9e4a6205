#pragma once

#include <array>
#include <cstdint>

// The battle state record as messages carry it: 312 bytes kept and moved as
// one block exactly as they arrived. Only the battle code reads its fields.
class CBattleStateBlock
{
public:
  static constexpr int kSize = 312;

  // All bytes zero.
  CBattleStateBlock() noexcept = default;

  uint8_t* GetBytes() noexcept { return m_bytes.data(); }
  const uint8_t* GetBytes() const noexcept { return m_bytes.data(); }

  friend bool operator==(const CBattleStateBlock& a, const CBattleStateBlock& b) noexcept = default;

private:
  std::array<uint8_t, kSize> m_bytes{};
};
