#pragma once

#include <compare>
#include <cstdint>

// A turn count: -1 for no turn (the default), else 0..999 when valid.
class CTurnNumber
{
public:
  static constexpr int32_t kNoTurn = -1;
  static constexpr int32_t kLastTurn = 999;

  constexpr CTurnNumber() noexcept = default;
  constexpr explicit CTurnNumber(int32_t turn) noexcept : m_turn(turn) {}

  // Stores the integer without checking it.
  void Set(int32_t turn) noexcept { m_turn = turn; }
  int32_t Get() const noexcept { return m_turn; }
  bool IsValid() const noexcept { return IsValidTurn(m_turn); }
  static bool IsValidTurn(int32_t turn) noexcept;

  friend constexpr bool operator==(CTurnNumber a, CTurnNumber b) noexcept { return a.m_turn == b.m_turn; }
  friend constexpr auto operator<=>(CTurnNumber a, CTurnNumber b) noexcept { return a.m_turn <=> b.m_turn; }

private:
  int32_t m_turn = kNoTurn;
};
