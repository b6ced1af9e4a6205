/*
 * Converts text between code page 850, Windows-1252 and UTF-8 using two tables for the upper 128
 * bytes; bytes below 0x80 are the same in both sets. The byte maps between the two sets are built
 * from these tables at compile time and checked to be inverses. Conversion to UTF-8 reads a table
 * directly, while conversion from it searches the table and stops at the first character without a
 * code.
 */
#include "Base/Strings/CodePage.h"

#include "Platform/Os/Utf8.h"

#include <array>
#include <cstdint>

namespace
{
using UpperHalf = std::array<char16_t, 128>;

// Unicode of the bytes 0x80..0xFF of OEM code page 850.
constexpr UpperHalf kOem850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Unicode of the bytes 0x80..0xFF of Windows-1252. The five bytes that the
// set leaves undefined stand for the C1 control of the same number.
constexpr UpperHalf kAnsi1252 = []
{
  UpperHalf t{};
  constexpr char16_t low[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    t[i] = low[i];
  for (int i = 32; i < 128; ++i)
    t[i] = static_cast<char16_t>(0x80 + i); // 0xA0..0xFF are Latin-1
  return t;
}();

// A linear search over the upper half; the result is an index from 0 to 127, to which callers add
// 0x80 for the byte.
constexpr int IndexIn(const UpperHalf& table, char16_t u)
{
  for (int i = 0; i < 128; ++i)
    if (table[i] == u)
      return i;
  return -1;
}

// Byte map from one set to the other: shared characters map to themselves,
// the rest are paired in code order.
constexpr std::array<unsigned char, 256> BuildMap(const UpperHalf& from, const UpperHalf& to)
{
  // OEM 0x80 is U+00C7, which ANSI has at 0xC7, so it maps there. OEM 0xB0 is U+2591, which ANSI
  // lacks, so it takes the first spare ANSI place, 0x80 (U+20AC). Built the other way round, 0x80
  // leads back to 0xB0.
  std::array<unsigned char, 256> map{};
  for (int i = 0; i < 128; ++i)
    map[i] = static_cast<unsigned char>(i);
  std::array<int, 128> spareTo{};
  int spareCount = 0;
  // Collects, in code order, the target places whose characters the source lacks. Both halves hold
  // 128 different characters, so there are exactly as many spares as unmatched source characters.
  for (int i = 0; i < 128; ++i)
    if (IndexIn(from, to[i]) < 0)
      spareTo[spareCount++] = i;
  int nextSpare = 0;
  for (int i = 0; i < 128; ++i)
  {
    int j = IndexIn(to, from[i]);
    if (j < 0)
      j = spareTo[nextSpare++];
    map[0x80 + i] = static_cast<unsigned char>(0x80 + j);
  }
  return map;
}

constexpr auto kOemToAnsi = BuildMap(kOem850, kAnsi1252);
constexpr auto kAnsiToOem = BuildMap(kAnsi1252, kOem850);

constexpr bool IsInverse(const std::array<unsigned char, 256>& a, const std::array<unsigned char, 256>& b)
{
  for (int i = 0; i < 256; ++i)
    if (b[a[i]] != i)
      return false;
  return true;
}
// A table edit that breaks the round trip stops the build here.
static_assert(IsInverse(kOemToAnsi, kAnsiToOem) && IsInverse(kAnsiToOem, kOemToAnsi));

std::string MapBytes(std::string_view text, const std::array<unsigned char, 256>& map)
{
  std::string out(text);
  // The cast matters where char is signed: a byte from 0x80 up would otherwise become a negative
  // index.
  for (char& c : out)
    c = static_cast<char>(map[static_cast<unsigned char>(c)]);
  return out;
}

void MapInPlace(char* text, const std::array<unsigned char, 256>& map)
{
  if (!text)
    return;
  // Only the zero byte maps to zero, so the text keeps its length and its terminator.
  for (; *text; ++text)
    *text = static_cast<char>(map[static_cast<unsigned char>(*text)]);
}

// The byte of the set for a Unicode character, -1 when it has none.
int FromUnicode(char32_t cp, const UpperHalf& table)
{
  if (cp < 0x80)
    return static_cast<int>(cp);
  // Without the range test the cast would cut larger values down to a wrong match: U+100E9 would
  // pass as U+00E9.
  const int index = cp <= 0xFFFF ? IndexIn(table, static_cast<char16_t>(cp)) : -1;
  return index < 0 ? -1 : 0x80 + index;
}

bool FromUtf8(std::string_view text, std::string& out, char32_t* bad, const UpperHalf& table)
{
  // The text must not view the storage of out, which is cleared before the text is read.
  out.clear();
  // Each character becomes one byte, so the UTF-8 length is always enough room.
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size())
  {
    // The decoder moves pos past what it read, which is what ends this loop.
    const char32_t cp = DecodeUtf8(text, pos);
    const int code = cp == kUtf8Malformed ? -1 : FromUnicode(cp, table);
    if (code < 0)
    {
      if (bad)
        *bad = cp;
      return false;
    }
    out += static_cast<char>(code);
  }
  return true;
}

std::string ToUtf8(std::string_view text, const UpperHalf& table)
{
  std::string out;
  // Two bytes per character is only an estimate; the euro sign takes three, and the string then
  // grows by itself.
  out.reserve(text.size() * 2);
  for (char c : text)
  {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b < 0x80 ? b : table[b - 0x80]);
  }
  return out;
}
}

char OemToAnsiChar(char c)
{
  return static_cast<char>(kOemToAnsi[static_cast<unsigned char>(c)]);
}

char AnsiToOemChar(char c)
{
  return static_cast<char>(kAnsiToOem[static_cast<unsigned char>(c)]);
}

std::string OemToAnsi(std::string_view text)
{
  return MapBytes(text, kOemToAnsi);
}

std::string AnsiToOem(std::string_view text)
{
  return MapBytes(text, kAnsiToOem);
}

void OemToAnsiInPlace(char* text)
{
  MapInPlace(text, kOemToAnsi);
}

void AnsiToOemInPlace(char* text)
{
  MapInPlace(text, kAnsiToOem);
}

bool Utf8ToAnsi(std::string_view text, std::string& out, char32_t* bad)
{
  return FromUtf8(text, out, bad, kAnsi1252);
}

bool Utf8ToOem(std::string_view text, std::string& out, char32_t* bad)
{
  return FromUtf8(text, out, bad, kOem850);
}

std::string AnsiToUtf8(std::string_view text)
{
  return ToUtf8(text, kAnsi1252);
}

std::string OemToUtf8(std::string_view text)
{
  return ToUtf8(text, kOem850);
}

std::string FileNameToAnsi(std::string_view name)
{
  std::string ansi;
  // The conversion counts only as a whole: after a failure the partly filled text is dropped and
  // the original bytes are returned.
  if (Utf8ToAnsi(name, ansi))
    return ansi;
  return std::string(name);
}

char32_t AnsiToUnicode(unsigned char c)
{
  // For example, 0x80 gives U+20AC and 0x41 gives U+0041.
  return c < 0x80 ? c : kAnsi1252[c - 0x80];
}

char32_t OemToUnicode(unsigned char c)
{
  return c < 0x80 ? c : kOem850[c - 0x80];
}

int UnicodeToAnsi(char32_t c)
{
  return FromUnicode(c, kAnsi1252);
}
