/*
 * Checks small text functions along with a byte hash, a coarse square root and a resizable byte
 * buffer. The text functions are driven by tables of inputs and results that fix their edge
 * behaviour: empty fields, absent items, blanks and letter case. Placeholder search minds the
 * case, while separators and list items do not, so the two kinds must not share a comparison. The
 * hash and the square root have exact expected values, which any rewrite has to reproduce bit for
 * bit.
 */
#include "Base/Strings/TextHelpers.h"
#include "Base/FastSqrt.h"
#include "Base/Streams/CByteBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

TEST(TextHelpers, PlaceholdersReplaceTheFirstOccurrence)
{
  ky_string text("Level %LEVEL% of %LEVEL%");
  EXPECT_TRUE(ReplacePlaceholderInt(text, "%LEVEL%", 5));
  EXPECT_STREQ(text.c_str(), "Level 5 of %LEVEL%");
  EXPECT_FALSE(ReplacePlaceholder(text, "%level%", "x")); // case-sensitive
  // The first placeholder is gone, so the same call now reaches the second one, and the string has
  // to grow.
  EXPECT_TRUE(ReplacePlaceholder(text, "%LEVEL%", "a much longer replacement text"));
  EXPECT_STREQ(text.c_str(), "Level 5 of a much longer replacement text");
  EXPECT_STREQ(IntToString(-2147483647L).c_str(), "-2147483647");
  EXPECT_STREQ(EndLine().c_str(), "\n");
}

TEST(TextHelpers, DelimitedFieldsAndListItems)
{
  struct FieldCase
  {
    const char* text;
    const char* separator;
    int n;
    const char* field;
  };
  // Fields count from 0 and empty ones count too, so field 2 of ",,x" is "x". A number past the
  // last field gives empty text, and an empty separator leaves the text whole.
  for (const FieldCase& c :
       {FieldCase{"a,b,c", ",", 1, "b"}, FieldCase{"a,b,c", ",", 3, ""}, FieldCase{"a,b,c", ",", 0, "a"},
        FieldCase{"oneANDtwoandthree", "and", 2, "three"}, FieldCase{",,x", ",", 2, "x"},
        FieldCase{"abc", "", 0, "abc"}})
  {
    EXPECT_STREQ(GetDelimitedField(c.text, c.separator, c.n).c_str(), c.field) << c.text << " " << c.n;
  }

  struct ItemCase
  {
    const char* list;
    const char* item;
    int index;
  };
  // Whole items are matched, so "b" is found at 2 and not inside "bb" at 1. An empty item or one
  // that spans a separator is never found here.
  for (const ItemCase& c :
       {ItemCase{"a,bb,b", "b", 2}, ItemCase{"a,bb,b", "B", 2}, ItemCase{"a,bb,b", "a", 0},
        ItemCase{"a,bb,b", "bb", 1}, ItemCase{"a,bb,b", "", -1}, ItemCase{"a,bb,b", "c", -1},
        ItemCase{"a,bb,b", "a,b", -1}, ItemCase{"", "a", -1}})
  {
    EXPECT_EQ(FindListItem(c.list, ",", c.item), c.index) << c.list << " / " << c.item;
  }
}

TEST(TextHelpers, TokensAndTrimming)
{
  ky_string line("  key = value");
  uint32_t position = 0;
  // Blanks before a token are skipped, those after it are kept. The caller's position carries the
  // progress from call to call, so it must start at 0 and be passed on unchanged.
  EXPECT_STREQ(GetNextToken(line, "=", position).c_str(), "key ");
  EXPECT_EQ(position, 7u); // just past the equals sign
  EXPECT_STREQ(GetNextToken(line, "=", position).c_str(), "value");
  EXPECT_EQ(position, line.Length());
  // At the end of the line further calls give empty text.
  EXPECT_STREQ(GetNextToken(line, "=", position).c_str(), "");

  ky_string padded(" \t text \r\n");
  TrimLeft(padded);
  EXPECT_STREQ(padded.c_str(), "text \r\n");
  TrimRight(padded);
  EXPECT_STREQ(padded.c_str(), "text");
  ky_string blank("   ");
  // With nothing but blanks, the trimming has to stop at the start of the string.
  TrimRight(blank);
  EXPECT_TRUE(blank.IsEmpty());
  ky_string mixed("abc\xe9z");
  ToUpper(mixed);
  EXPECT_STREQ(mixed.c_str(), "ABC\xe9Z"); // only the C locale's letters change
}

TEST(TextHelpers, HashBytesReadsSignedBytes)
{
  EXPECT_EQ(HashBytes("", 0), 0);
  // h = 1; h = (1 << 5) ^ 'A' ^ 0
  EXPECT_EQ(HashBytes("A", 1), (1 << 5) ^ 'A');
  // 0xC8 enters as -56: every high bit flips.
  EXPECT_EQ(HashBytes("\xC8", 1), int32_t((1 << 5) ^ -56));
  // Long inputs shift bits out at the top and back in arithmetically.
  int32_t h = 6;
  for (char c : std::string("GUnits"))
  {
    // The left shift is done unsigned to avoid signed overflow, while h >> 27 stays signed so that
    // a negative h brings in one bits.
    h = int32_t((uint32_t(h) << 5) ^ uint32_t(int32_t(c)) ^ uint32_t(h >> 27));
  }
  EXPECT_EQ(HashBytes("GUnits", 6), h);
}

TEST(TextHelpers, SafeStrCopyAlwaysTerminates)
{
  char buffer[11];
  std::memset(buffer, 'x', sizeof(buffer));
  // Of the 11 bytes one is kept for the zero, which leaves 10 characters.
  SafeStrCopy(buffer, "abcdefghijklmnopqrst", sizeof(buffer));
  EXPECT_STREQ(buffer, "abcdefghij");
  SafeStrCopy(buffer, "ab", sizeof(buffer));
  EXPECT_STREQ(buffer, "ab");
  std::memset(buffer, 'x', sizeof(buffer));
  // A null source clears the whole buffer, not just its first byte.
  SafeStrCopy(buffer, nullptr, sizeof(buffer));
  for (char c : buffer)
  {
    EXPECT_EQ(c, 0);
  }
}

TEST(FastSqrt, SevenBitsTruncated)
{
  EXPECT_EQ(FastSqrt(0.0f), 0.0f);
  EXPECT_EQ(FastSqrt(4.0f), 2.0f);
  // The root 1.41421 lies between 53/128 and 54/128 above 1 and is cut down to the lower step.
  EXPECT_EQ(FastSqrt(2.0f), 1.0f + 53.0f / 128.0f);
  EXPECT_EQ(FastSqrt(0.25f), 0.5f);
  EXPECT_EQ(FastSqrt(1.0f + 3.0f / 128.0f), 1.0f + 1.0f / 128.0f);
  for (float x : {0.001f, 0.5f, 3.0f, 10.0f, 12345.0f, 1e20f})
  {
    float root = FastSqrt(x);
    // Cutting down means that the result never exceeds the true root. A step is at most 1/128 of
    // the root, so the 1/64 allowed below is twice that.
    EXPECT_LE(root * root, x);
    EXPECT_GT(root * (1.0f + 1.0f / 64.0f), std::sqrt(x)) << x;
  }
}

TEST(ByteBuffer, SizesAndKeptContents)
{
  CByteBuffer buffer(0);
  // A requested size of 0 is raised to 1.
  EXPECT_EQ(buffer.Size(), 1);
  EXPECT_TRUE(buffer.Resize(4, false));
  std::memcpy(buffer.Data(), "abcd", 4);
  // The true asks for the old contents to be kept when the block is replaced.
  EXPECT_TRUE(buffer.Resize(1000, true));
  EXPECT_EQ(std::memcmp(buffer.Data(), "abcd", 4), 0);
  EXPECT_EQ(buffer.Size(), 1000);
  buffer.Free();
  EXPECT_EQ(buffer.Size(), 0);
  EXPECT_EQ(buffer.Data(), nullptr);
  EXPECT_TRUE(buffer.Resize(8, true)); // nothing to keep: allocated anew
  EXPECT_NE(buffer.Data(), nullptr);
}
