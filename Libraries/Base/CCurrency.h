#pragma once

#include <cstdint>

// Five resource amounts, each kept within 0..9999, addressed by kind index:
// 0 G, 1 R, 2 Y, 3 E, 4 W. The text form is "G0150:R0000:Y0020:E0000:W0005".
// The invalid value (10000 in all five) is the default and the result of a
// failed parse; it prints as "INVALID-CURRENCY". Nothing here throws.
class CCurrency
{
public:
  static constexpr int kKinds = 5;
  static constexpr int kMaxAmount = 9999;
  static constexpr int kInvalidAmount = 10000;
  // The text form's length plus its terminating zero.
  static constexpr int kTextSize = 30;

  CCurrency() noexcept;

  // Parses the text form: parts in any order, letters in either case.
  void Parse(const char* text) noexcept;
  static void FromString(CCurrency& out, const char* text) noexcept;
  // The text form into a buffer of at least 30 bytes.
  char* ToString(char* out) const noexcept;

  // The amount of a kind; 0 for an index outside 0..4.
  int Get(int index) const noexcept;
  // Stores the amount clamped to 0..9999 and answers it.
  int Set(int index, int amount) noexcept;

  CCurrency& operator+=(const CCurrency& other) noexcept;
  CCurrency& operator-=(const CCurrency& other) noexcept;
  CCurrency& operator*=(int factor) noexcept;
  // A divisor of 0 leaves the value unchanged.
  CCurrency& operator/=(int divisor) noexcept;

  // True when some amount is smaller than the other value's amount.
  bool IsAnyLess(const CCurrency& other) const noexcept;
  bool IsValid() const noexcept;
  bool IsZero() const noexcept;
  void Clear() noexcept;

  friend bool operator==(const CCurrency& a, const CCurrency& b) noexcept;

private:
  static int Slot(int index) noexcept { return (index + kKinds - 1) % kKinds; }
  void SetAll(int amount) noexcept;

  // Kept in the order R, Y, E, W, G.
  int16_t m_amounts[kKinds];
};
