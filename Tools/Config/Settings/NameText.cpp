/*
 * Converts names between one-byte text and UTF-8, passing through a char32_t one character at a
 * time. ToUtf8 maps each byte to its character and encodes it; FromUtf8 decodes a sequence and
 * looks for its byte. Both directions use the same table, which has no duplicates, so bytes turned
 * into UTF-8 come back the same.
 */
#include "Config/Settings/NameText.h"

#include <array>
#include <cstdint>

namespace
{
// The characters of bytes 0x80 to 0x9F; the unused ones keep their number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharacterOf(unsigned char byte)
{
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

char ByteOf(char32_t character)
{
  // Characters 0x80 to 0x9F must go through the table: 0x81 is found there, while 0x80 is not and
  // becomes '?'.
  if (character < 0x80 || (character >= 0xA0 && character < 0x100))
    return static_cast<char>(character);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == character)
      return static_cast<char>(0x80 + i);
  return '?';
}

void AppendUtf8(std::string& text, char32_t c)
{
  if (c < 0x80)
  {
    text += static_cast<char>(c);
    return;
  }
  // Three bytes are the longest form needed, since no character from CharacterOf exceeds 0xFFFF;
  // 0x20AC becomes E2 82 AC.
  if (c < 0x800)
  {
    text += static_cast<char>(0xC0 | (c >> 6));
  }
  else
  {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  }
  text += static_cast<char>(0x80 | (c & 0x3F));
}

// The character starting at `at`, moving `at` past it; 0xFFFD for a broken
// sequence (one byte is skipped).
char32_t NextCharacter(const std::string& text, std::size_t& at)
{
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80)
    return lead;
  const int extra = lead >= 0xF0 && lead < 0xF5   ? 3
                    : lead >= 0xE0 && lead < 0xF0 ? 2
                    : lead >= 0xC2 && lead < 0xE0 ? 1
                                                  : -1;
  // `at` is already past the lead byte, so this test keeps the loop below inside the text.
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size())
    return 0xFFFD;
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes.
  char32_t c = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i)
  {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80)
      return 0xFFFD;
    c = c << 6 | (next & 0x3F);
  }
  at += static_cast<std::size_t>(extra);
  return c;
}
}

std::string NameText::ToUtf8(const std::string& bytes)
{
  std::string text;
  for (const char byte : bytes)
    AppendUtf8(text, CharacterOf(static_cast<unsigned char>(byte)));
  return text;
}

std::string NameText::FromUtf8(const std::string& text)
{
  std::string bytes;
  for (std::size_t at = 0; at < text.size();)
    bytes += ByteOf(NextCharacter(text, at));
  return bytes;
}
