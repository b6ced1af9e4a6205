#pragma once

#include <cstdint>

// A signed percentage, valid from -100 to 100. Arithmetic is integer and
// truncates toward zero.
class CPercent
{
public:
  constexpr CPercent() noexcept = default;
  constexpr explicit CPercent(int32_t percent) noexcept : m_percent(percent) {}

  constexpr int32_t Get() const noexcept { return m_percent; }
  constexpr bool IsValid() const noexcept { return m_percent >= -100 && m_percent <= 100; }

  // v + v * p / 100
  constexpr int32_t Apply(int32_t value) const noexcept { return value + Of(value); }
  // v * p / 100
  constexpr int32_t Of(int32_t value) const noexcept
  {
    return static_cast<int32_t>(static_cast<int64_t>(value) * m_percent / 100);
  }

  friend constexpr bool operator==(CPercent a, CPercent b) noexcept { return a.m_percent == b.m_percent; }

private:
  int32_t m_percent = 0;
};
