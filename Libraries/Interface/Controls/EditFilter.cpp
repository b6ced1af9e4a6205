/*
 * Decides by byte ranges whether a typed character may enter an edit box. Modes 1 to 3 list what
 * passes, while 4 to 6 list what is refused, so bytes from 0x80 up pass in the latter.
 */
#include "Interface/Controls/EditFilter.h"

#include <cstring>

namespace
{
bool IsAsciiLetter(std::uint8_t c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAccentedLetter(std::uint8_t c)
{
  // 0xE9 (e acute) falls in the second range, while 0xF1 (n with tilde) and 0xDF (sharp s) lie in
  // the gaps and are no letters here.
  return (c >= 0xE0 && c <= 0xE4) || (c >= 0xE7 && c <= 0xEF) || (c >= 0xF2 && c <= 0xF6) ||
         (c >= 0xF9 && c <= 0xFC) || c == 0xC0 || c == 0xC1 || c == 0xC4 || c == 0xC5 ||
         (c >= 0xC7 && c <= 0xCF) || (c >= 0xD2 && c <= 0xD4) || c == 0xD6 || (c >= 0xD9 && c <= 0xDC);
}

bool IsLetter(std::uint8_t c)
{
  return IsAsciiLetter(c) || IsAccentedLetter(c);
}

bool IsDigit(std::uint8_t c)
{
  return c >= '0' && c <= '9';
}

bool IsSpace(std::uint8_t c)
{
  return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

bool IsPunctuation(std::uint8_t c)
{
  return c > 0x20 && c < 0x7F && !IsAsciiLetter(c) && !IsDigit(c);
}

bool IsControl(std::uint8_t c)
{
  return c < 0x20 || c == 0x7F;
}

bool IsOneOf(std::uint8_t c, const char* set)
{
  // strchr also finds the terminating zero, so without the first test a zero byte would count as a
  // member of every set.
  return c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
}
}

bool IsCharacterAccepted(std::int32_t mode, std::uint8_t c)
{
  switch (mode)
  {
  case 1:
    return IsLetter(c) || IsSpace(c);
  case 2:
    if (c == 0x60 || c == 0x5E || c == 0x7E || c == 0xA8 || c == 0xB8)
      return false;
    return IsLetter(c) || IsDigit(c) || IsSpace(c) || IsPunctuation(c);
  case 3:
    return IsDigit(c);
  case 4:
    return !IsControl(c) && !IsOneOf(c, "/?*\"<>|+'");
  case 5:
    return !IsControl(c) && !IsOneOf(c, "/?*\"<>|+':\\");
  case 6:
    return !IsControl(c) && !IsOneOf(c, "/?*\"<>|+:\\");
  default:
    return true;
  }
}
