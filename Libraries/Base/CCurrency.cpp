/*
 * Keeps five amounts in range by passing arithmetic and single writes through one clamp, while
 * SetAll bypasses it so that the invalid marker can be stored. Parsing and printing work with kind
 * indexes, which Slot maps to storage positions; whole-value operations walk the storage directly,
 * since both operands share the same order. Parse replaces the value completely, either with five
 * good amounts or with the invalid marker.
 */
#include "Base/CCurrency.h"

#include "Base/Strings/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
// The position of a letter is its kind index, the same index that Slot takes.
constexpr char kLetters[] = "GRYEW";
// The parse reads the kinds in the order of their storage.
constexpr int kParseOrder[] = {1, 2, 3, 4, 0};
constexpr int kWorkSize = 256;

// Takes 64 bits so that sums and products are computed without int overflow before they are
// limited: 9000 + 2000 becomes 9999, and 5 - 8 becomes 0.
int Clamp(int64_t amount)
{
  return static_cast<int>(std::clamp<int64_t>(amount, 0, CCurrency::kMaxAmount));
}

// The amount of one part: the first occurrence of the letter, then exactly
// four digits up to the next colon or the end; -1 when it is not there.
int ParsePart(const char* text, char letter)
{
  const char* start = std::strchr(text, letter);
  if (!start)
  {
    return -1;
  }
  ++start;
  const char* colon = std::strchr(start, ':');
  const char* end = colon ? colon : start + std::strlen(start);
  // For "G0150:R0000" and the letter G, the colon stands four characters after the letter, and the
  // digits build 0, 1, 15, 150. "G150" fails here, because leading zeros are required.
  if (end - start != 4)
  {
    return -1;
  }
  int amount = 0;
  for (const char* p = start; p < end; ++p)
  {
    if (!std::isdigit(static_cast<unsigned char>(*p)))
    {
      return -1;
    }
    amount = amount * 10 + (*p - '0');
  }
  return amount;
}
}

CCurrency::CCurrency() noexcept
{
  SetAll(kInvalidAmount);
}

void CCurrency::SetAll(int amount) noexcept
{
  for (int16_t& a : m_amounts)
  {
    a = static_cast<int16_t>(amount);
  }
}

void CCurrency::Parse(const char* text) noexcept
{
  // A null text gets the length that is already too long, so one test rejects both cases.
  size_t length = text ? std::strlen(text) : kWorkSize;
  if (length >= size_t(kWorkSize))
  {
    SetAll(kInvalidAmount);
    return;
  }
  char work[kWorkSize];
  // The loop includes the terminating zero, which the searches in ParsePart rely on.
  for (size_t i = 0; i <= length; ++i)
  {
    work[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  // Results are collected apart, so a part that fails late cannot leave a mix of new and old
  // amounts.
  int parsed[kKinds];
  for (int index : kParseOrder)
  {
    parsed[index] = ParsePart(work, kLetters[index]);
    if (parsed[index] < 0)
    {
      SetAll(kInvalidAmount);
      return;
    }
  }
  for (int index = 0; index < kKinds; ++index)
  {
    m_amounts[Slot(index)] = static_cast<int16_t>(parsed[index]);
  }
}

void CCurrency::FromString(CCurrency& out, const char* text) noexcept
{
  out.Parse(text);
}

char* CCurrency::ToString(char* out) const noexcept
{
  // Only amounts of at most four digits may go on: five parts of five characters and four colons
  // make 29, which with the zero fills kTextSize exactly.
  if (!IsValid())
  {
    std::snprintf(out, kTextSize, "%s", "INVALID-CURRENCY");
    return out;
  }
  char text[64];
  std::snprintf(text, sizeof(text), "%c%04d%c%c%04d%c%c%04d%c%c%04d%c%c%04d", 'G', Get(0), ':', 'R', Get(1),
                ':', 'Y', Get(2), ':', 'E', Get(3), ':', 'W', Get(4));
  SafeStrCopy(out, text, kTextSize);
  return out;
}

int CCurrency::Get(int index) const noexcept
{
  return index >= 0 && index < kKinds ? m_amounts[Slot(index)] : 0;
}

// The clamped amount is returned even when the index is out of range and nothing is stored.
int CCurrency::Set(int index, int amount) noexcept
{
  int clamped = Clamp(amount);
  if (index >= 0 && index < kKinds)
  {
    m_amounts[Slot(index)] = static_cast<int16_t>(clamped);
  }
  return clamped;
}

// Clamping turns the invalid 10000 into 9999 even when adding 0, so validity has to be checked
// before arithmetic.
CCurrency& CCurrency::operator+=(const CCurrency& other) noexcept
{
  for (int i = 0; i < kKinds; ++i)
  {
    m_amounts[i] = static_cast<int16_t>(Clamp(int64_t(m_amounts[i]) + other.m_amounts[i]));
  }
  return *this;
}

CCurrency& CCurrency::operator-=(const CCurrency& other) noexcept
{
  for (int i = 0; i < kKinds; ++i)
  {
    m_amounts[i] = static_cast<int16_t>(Clamp(int64_t(m_amounts[i]) - other.m_amounts[i]));
  }
  return *this;
}

CCurrency& CCurrency::operator*=(int factor) noexcept
{
  for (int16_t& a : m_amounts)
  {
    a = static_cast<int16_t>(Clamp(int64_t(a) * factor));
  }
  return *this;
}

CCurrency& CCurrency::operator/=(int divisor) noexcept
{
  if (divisor == 0)
  {
    return *this;
  }
  for (int16_t& a : m_amounts)
  {
    // Division drops the fraction, so 7 / 2 gives 3; a negative divisor ends at 0.
    a = static_cast<int16_t>(Clamp(int64_t(a) / divisor));
  }
  return *this;
}

// Not an ordering: with G 5, R 0 against G 0, R 5, each value is "less" than the other.
bool CCurrency::IsAnyLess(const CCurrency& other) const noexcept
{
  for (int i = 0; i < kKinds; ++i)
  {
    if (m_amounts[i] < other.m_amounts[i])
    {
      return true;
    }
  }
  return false;
}

bool CCurrency::IsValid() const noexcept
{
  return std::all_of(std::begin(m_amounts), std::end(m_amounts),
                     [](int16_t a) { return a >= 0 && a <= kMaxAmount; });
}

bool CCurrency::IsZero() const noexcept
{
  return std::all_of(std::begin(m_amounts), std::end(m_amounts), [](int16_t a) { return a == 0; });
}

void CCurrency::Clear() noexcept
{
  SetAll(0);
}

bool operator==(const CCurrency& a, const CCurrency& b) noexcept
{
  return std::equal(std::begin(a.m_amounts), std::end(a.m_amounts), std::begin(b.m_amounts));
}
