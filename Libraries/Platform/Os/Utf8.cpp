/*
 * Converts between code points and UTF-8 bytes, one character at a time; the decoding caller
 * carries the position from call to call.
 */
#include "Platform/Os/Utf8.h"

char32_t DecodeUtf8(std::string_view text, std::size_t& pos)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos++);
  if (lead < 0x80)
    return lead;
  int extra;
  char32_t cp;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0)
  {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  }
  else if ((lead & 0xF0) == 0xE0)
  {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  }
  else if ((lead & 0xF8) == 0xF0)
  {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  }
  else
    return kUtf8Malformed;
  for (int i = 0; i < extra; ++i)
  {
    // The byte that does not fit is left unread, so the next call starts at it: in C3 41 the C3 is
    // malformed and the 'A' still decodes.
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80)
      return kUtf8Malformed;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  // C0 80 would give 0, below the two-byte minimum of 0x80, and is refused as overlong.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return kUtf8Malformed;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
  if (cp < 0x80)
  {
    out += static_cast<char>(cp);
    return;
  }
  const int extra = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // For 0xE9 extra is 1: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
  out += static_cast<char>(kLead[extra] | (cp >> (6 * extra)));
  for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
    out += static_cast<char>(0x80 | ((cp >> shift) & 0x3F));
}
