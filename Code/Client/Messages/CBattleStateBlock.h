#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Streams/LittleEndian.h"

#include <array>
#include <cstdint>

// The battle state record as messages carry it: 312 bytes kept and moved as
// one block exactly as they arrived. Only the battle code reads its fields.
class CBattleStateBlock
{
public:
  static constexpr int kSize = 312;
  static constexpr int kAttackerGroupOffset = 288;
  static constexpr int kDefenderGroupOffset = 292;

  // All bytes zero.
  CBattleStateBlock() noexcept = default;

  uint8_t* GetBytes() noexcept { return m_bytes.data(); }
  const uint8_t* GetBytes() const noexcept { return m_bytes.data(); }

  // The attacking group (a stack) and the defending group (a stack,
  // fortification or ruin).
  CKelmoraID GetAttackerGroup() const noexcept { return GroupAt(kAttackerGroupOffset); }
  CKelmoraID GetDefenderGroup() const noexcept { return GroupAt(kDefenderGroupOffset); }

  friend bool operator==(const CBattleStateBlock& a, const CBattleStateBlock& b) noexcept = default;

private:
  CKelmoraID GroupAt(int offset) const noexcept
  {
    return CKelmoraID::FromValue(GetLE32(m_bytes.data() + offset));
  }

  std::array<uint8_t, kSize> m_bytes{};
};
