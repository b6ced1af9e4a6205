#include "Base/Strings/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace
{
// The Unicode character of one byte, as glibc's converter sees it.
char32_t ReferenceUnicode(const char* charset, unsigned char byte)
{
  iconv_t cd = iconv_open("UTF-32LE", charset);
  if (cd == reinterpret_cast<iconv_t>(-1))
    return 0xFFFFFFFF;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = 4;
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1))
    return 0xFFFFFFFF;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
}
}

TEST(CodePageTest, TablesAgreeWithTheSystemConverter)
{
  for (int b = 0; b < 256; ++b)
  {
    EXPECT_EQ(OemToUnicode(b), ReferenceUnicode("CP850", b)) << "OEM byte " << b;
    const char32_t ansi = ReferenceUnicode("CP1252", b);
    if (ansi != 0xFFFFFFFF) // glibc leaves the five undefined bytes out
    {
      EXPECT_EQ(AnsiToUnicode(b), ansi) << "ANSI byte " << b;
    }
  }
}

TEST(CodePageTest, UnicodeToAnsiInvertsAnsiToUnicode)
{
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(UnicodeToAnsi(AnsiToUnicode(b)), b) << "ANSI byte " << b;
  for (char32_t lacking : {char32_t(0x2591), char32_t(0x0131), char32_t(0xFFFD), char32_t(0x1F600)})
    EXPECT_EQ(UnicodeToAnsi(lacking), -1) << std::hex << static_cast<unsigned>(lacking);
}

TEST(CodePageTest, OemAndAnsiMapsAreInversesAndKeepSharedCharacters)
{
  int shared = 0;
  for (int b = 0; b < 256; ++b)
  {
    const char c = static_cast<char>(b);
    EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(c)), c);
    EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(c)), c);
    const auto ansi = static_cast<unsigned char>(OemToAnsiChar(c));
    if (OemToUnicode(b) == AnsiToUnicode(ansi))
      ++shared;
  }
  EXPECT_EQ(shared, 256 - 31);

  // e acute, u umlaut, sharp s, pound sign.
  EXPECT_EQ(OemToAnsi("\x82\x81\xE1\x9C"), "\xE9\xFC\xDF\xA3");
  EXPECT_EQ(AnsiToOem("Caf\xE9"), "Caf\x82");
  char text[] = "\x82t\x82";
  OemToAnsiInPlace(text);
  EXPECT_STREQ(text, "\xE9t\xE9");
  AnsiToOemInPlace(text);
  EXPECT_STREQ(text, "\x82t\x82");
  OemToAnsiInPlace(nullptr);
}

TEST(CodePageTest, Utf8RoundTripsThroughBothSets)
{
  const std::string utf8 = "Zw\xC3\xB6lf \xC3\x86sir \xC2\xA3 5";
  std::string oem, ansi;
  ASSERT_TRUE(Utf8ToOem(utf8, oem));
  ASSERT_TRUE(Utf8ToAnsi(utf8, ansi));
  EXPECT_EQ(oem, "Zw\x94lf \x92sir \x9C 5");
  EXPECT_EQ(ansi, "Zw\xF6lf \xC6sir \xA3 5");
  EXPECT_EQ(OemToUtf8(oem), utf8);
  EXPECT_EQ(AnsiToUtf8(ansi), utf8);
  // A box-drawing character exists only in the OEM set, the euro only in ANSI.
  ASSERT_TRUE(Utf8ToOem("\xE2\x94\x80", oem));
  EXPECT_EQ(oem, "\xC4");
  EXPECT_EQ(OemToUtf8(oem), "\xE2\x94\x80");
  ASSERT_TRUE(Utf8ToAnsi("\xE2\x82\xAC", ansi));
  EXPECT_EQ(ansi, "\x80");
}

TEST(CodePageTest, Utf8ThatCannotBeConvertedIsRefusedWithItsCharacter)
{
  struct Case
  {
    const char* text;
    bool toOem;
    char32_t bad;
  };
  const Case cases[] = {
      {"price \xE2\x82\xAC", true, 0x20AC}, // euro: not in 850
      {"\xE2\x94\x80", false, 0x2500},      // box drawing: not in 1252
      {"\xF0\x9F\x98\x80", true, 0x1F600},  // outside the BMP
      {"a\xC0\x80", true, 0xFFFD},          // overlong
      {"\x80", false, 0xFFFD},              // lone continuation byte
      {"\xC3", true, 0xFFFD},               // truncated
      {"\xED\xA0\x80", false, 0xFFFD},      // surrogate
  };
  for (const Case& c : cases)
  {
    std::string out;
    char32_t bad = 0;
    const bool ok = c.toOem ? Utf8ToOem(c.text, out, &bad) : Utf8ToAnsi(c.text, out, &bad);
    EXPECT_FALSE(ok) << c.text;
    EXPECT_EQ(bad, c.bad) << c.text;
  }
}

// Files are named in UTF-8; names an older game wrote in ANSI still read as
// the game's text.
TEST(CodePageTest, FileNamesReadAsTheGamesText)
{
  const struct
  {
    const char* file;
    const char* text;
  } cases[] = {
      {"D\xC3\xA9"
       "but Saga",
       "D\xE9"
       "but Saga"}, // UTF-8 on disk
      {"D\xE9"
       "but Saga",
       "D\xE9"
       "but Saga"}, // an old ANSI name
      {"Quick Save", "Quick Save"},
      {"\xE2\x94\x80 box", "\xE2\x94\x80 box"}, // valid UTF-8 ANSI lacks: bytes kept
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileNameToAnsi(c.file), c.text) << c.file;
}
