/*
 * Small helpers for replacing, splitting, comparing, trimming and copying text. Case and space
 * tests work byte by byte through the C library and so follow its current locale. The splitting
 * functions take separators in two ways: GetDelimitedField and FindListItem match a whole
 * separator text without regard to case, while GetNextToken stops at any one of a set of
 * characters.
 */
#include "Base/Strings/TextHelpers.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
int LowerByte(char c)
{
  // The C character functions accept only unsigned char values and EOF, so a negative char must be
  // converted first.
  return std::tolower(static_cast<unsigned char>(c));
}

bool IsSpace(char c)
{
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// True when the separator (non-empty) stands at text, without regard to case.
bool SeparatorAt(const char* text, const char* separator)
{
  for (; *separator; ++separator, ++text)
  {
    if (!*text || LowerByte(*text) != LowerByte(*separator))
    {
      return false;
    }
  }
  return true;
}
}

bool ReplacePlaceholder(ky_string& text, const char* placeholder, const char* replacement)
{
  if (!placeholder || !*placeholder)
  {
    return false;
  }
  int at = text.Find(placeholder);
  if (at < 0)
  {
    return false;
  }
  // A null replacement removes the placeholder. One call replaces one occurrence.
  const char* with = replacement ? replacement : "";
  text.Replace(uint32_t(at), uint32_t(std::strlen(placeholder)), with, uint32_t(std::strlen(with)));
  return true;
}

bool ReplacePlaceholderInt(ky_string& text, const char* placeholder, int value)
{
  return ReplacePlaceholder(text, placeholder, IntToString(value).c_str());
}

ky_string IntToString(long value)
{
  char digits[32];
  std::snprintf(digits, sizeof(digits), "%ld", value);
  return ky_string(digits);
}

ky_string EndLine()
{
  return ky_string("\n");
}

ky_string GetDelimitedField(const ky_string& text, const char* separator, int n)
{
  ky_string field;
  const char* p = text.c_str();
  const char* end = p + text.Length();
  std::size_t separatorLength = separator ? std::strlen(separator) : 0;
  if (separatorLength == 0)
  {
    // Without a separator the whole text is field 0 and every other field is empty.
    return n == 0 ? text : field;
  }
  int counter = 0;
  // The counter is the field being passed, and only characters of field n are kept. In "a,,b"
  // field 1 is empty and field 2 is "b"; a field past the end is empty too, so the two cases look
  // alike.
  while (p < end && counter <= n)
  {
    if (SeparatorAt(p, separator))
    {
      ++counter;
      p += separatorLength;
    }
    else
    {
      if (counter == n)
      {
        field += *p;
      }
      ++p;
    }
  }
  return field;
}

int FindListItem(const char* list, const char* separator, const char* item)
{
  if (!list || !item || !*item)
  {
    return -1;
  }
  std::size_t separatorLength = separator ? std::strlen(separator) : 0;
  int index = 0;
  const char* start = list;
  for (const char* p = list;; ++p)
  {
    bool atSeparator = separatorLength && SeparatorAt(p, separator);
    // The terminator also closes an item, so the last one is compared before the search gives up.
    if (!*p || atSeparator)
    {
      if (EqualNoCase(std::string_view(start, std::size_t(p - start)), item))
      {
        return index;
      }
      if (!*p)
      {
        return -1;
      }
      ++index;
      // Stops on the separator's last character, because the loop's own step then moves to the
      // next item. In "a;b" the match at 1 sets start to 2, and "B" is found as index 1.
      p += separatorLength - 1;
      start = p + 1;
    }
  }
}

ky_string GetNextToken(const ky_string& text, const char* delimiters, uint32_t& position)
{
  uint32_t length = text.Length();
  const char* chars = text.c_str();
  // Only leading spaces are skipped. From position 0, "  a b, c" with "," gives "a b" and position
  // 6, then "c" and position 8.
  while (position < length && IsSpace(chars[position]))
  {
    ++position;
  }
  uint32_t start = position;
  // A zero byte inside the text also ends a token, since strchr finds the terminator of the
  // delimiters. With null delimiters the rest of the text is one token.
  while (position < length && !(delimiters && std::strchr(delimiters, chars[position])))
  {
    ++position;
  }
  ky_string token(chars + start, position - start);
  if (position < length)
  {
    ++position; // past the delimiter
  }
  return token;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
  if (a.size() != b.size())
  {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i)
  {
    if (LowerByte(a[i]) != LowerByte(b[i]))
    {
      return false;
    }
  }
  return true;
}

void TrimLeft(ky_string& text)
{
  uint32_t n = 0;
  while (n < text.Length() && IsSpace(text[n]))
  {
    ++n;
  }
  if (n)
  {
    text.Replace(0, n, "", 0);
  }
}

void TrimRight(ky_string& text)
{
  uint32_t n = text.Length();
  // The test for 0 comes first because n is unsigned and n - 1 would wrap.
  while (n > 0 && IsSpace(text[n - 1]))
  {
    --n;
  }
  if (n < text.Length())
  {
    text.Replace(n, text.Length() - n, "", 0);
  }
}

void ToUpper(ky_string& text)
{
  for (uint32_t i = 0; i < text.Length(); ++i)
  {
    text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
}

int32_t HashBytes(const void* bytes, int count)
{
  const int8_t* p = static_cast<const int8_t*>(bytes);
  // Starting from the count makes the length part of the hash. The single byte 65 gives 1 shifted
  // to 32, combined with 65 to 97.
  int32_t h = count;
  for (int i = 0; i < count; ++i)
  {
    uint32_t left = uint32_t(h) << 5;
    // The shift is signed, so a negative h fills the upper 27 bits with ones. This is no plain
    // rotation, and an unsigned shift would change the hashes.
    uint32_t right = uint32_t(h >> 27);
    h = static_cast<int32_t>(left ^ uint32_t(int32_t(p[i])) ^ right);
  }
  return h;
}

void SafeStrCopy(char* destination, const char* source, std::size_t size)
{
  if (!destination || size == 0)
  {
    return;
  }
  if (!source)
  {
    std::memset(destination, 0, size);
    return;
  }
  // Reads at most size - 1 bytes, so a longer source is cut: size 4 turns "Hello" into "Hel". The
  // source needs no terminator within that range.
  std::size_t n = strnlen(source, size - 1);
  std::memcpy(destination, source, n);
  destination[n] = 0;
  destination[size - 1] = 0;
}

std::string QuotedText(std::string_view text)
{
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted.append(text);
  quoted += '\'';
  return quoted;
}
