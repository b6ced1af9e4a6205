/*
 * Checks UTF-8 both ways: valid characters survive encoding and decoding, and broken byte
 * sequences come out as a marker value.
 */
#include "Platform/Os/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// DecodeUtf8 moves pos itself, so the loop has no step; it would not end if a broken byte left pos
// in place.
std::vector<char32_t> DecodeAll(std::string_view text)
{
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();)
    out.push_back(DecodeUtf8(text, pos));
  return out;
}
}

TEST(Utf8, EncodesAndDecodesEveryLength)
{
  // The values include both sides of each change in length: U+007F takes one byte and U+0080 two,
  // U+07FF two and U+0800 three, U+FFFF three and U+10000 four.
  for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600', U'\u007F', U'\u0080', U'\u07FF', U'\u0800',
                     U'\uFFFF', U'\U00010000', U'\U0010FFFF'})
  {
    std::string bytes;
    AppendUtf8(bytes, c);
    EXPECT_EQ(DecodeAll(bytes), std::vector<char32_t>{c}) << std::hex << static_cast<unsigned>(c);
  }
  std::string euro;
  AppendUtf8(euro, U'\u20AC');
  EXPECT_EQ(euro, "\xE2\x82\xAC");
}

TEST(Utf8, MalformedSequencesDecodeAsReplacementAndMoveOn)
{
  constexpr char32_t bad = kUtf8Malformed;
  const struct
  {
    std::string text;
    std::vector<char32_t> decoded;
  } cases[] = {
      {"\x80x", {bad, U'x'}},      // a lone continuation byte
      {"\xC3", {bad}},             // truncated at the end
      {"\xE2\x82x", {bad, U'x'}},  // truncated before another character
      {"\xC0\xAF", {bad}},         // overlong
      {"\xED\xA0\x80", {bad}},     // a surrogate
      {"\xF4\x90\x80\x80", {bad}}, // beyond U+10FFFF
      {"\xFFz", {bad, U'z'}},      // never a lead byte
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeAll(c.text), c.decoded) << c.text;
}
