/*
 * Covers fonts from file bytes to pixels: loading, measuring, wrapping, drawing and the shared
 * registry of open font files. A synthetic font with simple sizes is turned into bytes and loaded
 * once into a static object that the layout tests share. Drawing goes into a small zeroed buffer
 * that is converted to rows of text, so expected pixels can be written as strings. The damage test
 * loads altered copies of the file into fonts of their own, and the registry test counts uses
 * through handles.
 */
#include "Content/Media/FontFileWriter.h"
#include "Engine/Text/CFont.h"
#include "Engine/Text/CFontHandle.h"
#include "Engine/Text/CFontList.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Letters and digits 4 x 6 and solid, advance 5; the blank advances 3 with no
// pixels; "W" is 20 wide with its left half solid and its right half in
// columns of every other pixel. Line height 8 + 2.
SFontFile TestFont(const std::string& name = "Test")
{
  SFontFile font;
  font.name = name;
  font.ascent = 8;
  font.descent = 2;
  for (int c = 0; c < 256; ++c)
  {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
    {
      // One byte a pixel: 4 * 6 = 24.
      font.glyphs[c] = SFontGlyph{4, 6, 5, std::vector<uint8_t>(24, 1)};
    }
  }
  font.glyphs[0x20] = SFontGlyph{0, 0, 3, {}};
  SFontGlyph wide{20, 2, 20, {}};
  for (int row = 0; row < 2; ++row)
  {
    for (int column = 0; column < 20; ++column)
    {
      wide.pixels.push_back(column < 10 || column % 2 == 0 ? 1 : 0);
    }
  }
  font.glyphs[0x57] = wide;
  return font;
}

CFont& Loaded()
{
  // The load runs on the first call, but its result is checked on each one, so a failed load is
  // reported in each test that uses the font.
  static CFont font;
  static bool loaded = []
  {
    std::vector<uint8_t> bytes = MakeFontFile(TestFont());
    return font.LoadBytes(bytes.data(), bytes.size());
  }();
  EXPECT_TRUE(loaded);
  return font;
}

// Draws into a 64 x 40 buffer of zeros with colour 1 and answers the rows as
// text, '#' for drawn pixels.
std::vector<std::string> Draw(const char* text, RECT rect, int flags, bool wholeLines, POINT* end = nullptr)
{
  std::vector<uint8_t> pixels(64 * 40, 0);
  POINT result;
  Loaded().DrawText(result, pixels.data(), 64, rect, flags, wholeLines, 1, text);
  if (end)
  {
    *end = result;
  }
  std::vector<std::string> rows;
  for (int y = 0; y < 40; ++y)
  {
    std::string row;
    for (int x = 0; x < 64; ++x)
    {
      row += pixels[y * 64 + x] ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// MeasureText replaces rect.bottom with the bottom of the laid-out text: two lines give 20, and 20
// / 10 = 2.
int LinesOf(const char* text, int width, int flags = 0)
{
  RECT rect{0, 0, width, 1000};
  SIZE end;
  Loaded().MeasureText(end, rect, flags, text);
  return rect.bottom / Loaded().GetLineHeight();
}
}

TEST(FontTest, MeasuresStringsByAdvance)
{
  CFont& font = Loaded();
  EXPECT_STREQ(font.GetName(), "Test");
  EXPECT_EQ(font.GetLineHeight(), 10);
  struct Case
  {
    const char* text;
    int count;
    int cx;
    int cy;
  };
  // A count of -1 takes the whole string, 0 nothing and 1 the first character. "a b" is 5 + 3 + 5
  // = 13 wide; "~" has no glyph in this font and adds nothing. The height is that of the glyphs,
  // 6, not the line height of 10, so blanks alone give 0.
  const Case cases[] = {{"", -1, 0, 0},     {"ab", 0, 0, 0},  {"ab", -1, 10, 6}, {"ab", 1, 5, 6},
                        {"a b", -1, 13, 6}, {"a~", -1, 5, 6}, {"  ", -1, 6, 0}};
  for (const Case& c : cases)
  {
    SIZE size;
    font.MeasureString(size, c.text, c.count);
    EXPECT_EQ(size.cx, c.cx) << c.text << " " << c.count;
    EXPECT_EQ(size.cy, c.cy) << c.text << " " << c.count;
  }
}

TEST(FontTest, WordWrapTable)
{
  struct Case
  {
    const char* text;
    int width;
    int flags;
    int lines;
  };
  // "ab cd" measures 5 + 5 + 3 + 5 + 5 = 23. In 22 pixels "abcdefgh" breaks after four letters, 20
  // wide, as a fifth would reach 25. Where not even one glyph fits, a line must still take one
  // character, or the layout would never advance.
  const Case cases[] = {
      {"ab cd", 23, 0, 1},      // exactly as wide as the text: one line
      {"ab cd", 22, 0, 2},      // one pixel less: the second word wraps
      {"abcdefgh", 22, 0, 2},   // a long word is cut to its longest prefix that fits
      {"ab\ncd", 100, 0, 2},    // a newline ends the line
      {"ab\n\ncd", 100, 0, 3},  // an empty line between
      {"ab\ncd", 100, 0x20, 1}, // single-line layouts stop at the newline
      {"abc", 3, 0, 3},         // narrower than a glyph: a character a line
      {"abc", 0, 0, 3},         // no width at all still ends
      {"abc", -7, 0, 3},        // nor does a negative one
      {"a b c", 3, 0, 3},       // blanks are not lines of their own
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(LinesOf(c.text, c.width, c.flags), c.lines) << "\"" << c.text << "\" in " << c.width;
  }
}

TEST(FontTest, DrawsAlignedJustifiedAndClipped)
{
  POINT end;
  auto rows = Draw("abcdefgh", RECT{0, 0, 22, 40}, 0, false, &end);
  EXPECT_EQ(rows[0].substr(0, 22), "####.####.####.####...");
  EXPECT_EQ(rows[10].substr(0, 22), "####.####.####.####...") << "the rest on the next line";
  // The end point lies after the last letter, 4 * 5 = 20, and below the last line, 2 * 10 = 20.
  EXPECT_EQ(end.x, 20);
  EXPECT_EQ(end.y, 20);

  // "ab" is 10 wide and starts at 40 - 10 = 30. The substring begins two columns earlier, and its
  // last dot is the gap that belongs to the advance of "b".
  rows = Draw("ab", RECT{10, 0, 40, 40}, CFont::kRight, false);
  EXPECT_EQ(rows[0].substr(28, 12), "..####.####.") << "ends at the right edge";
  rows = Draw("ab", RECT{10, 0, 40, 40}, CFont::kCentre, false);
  EXPECT_EQ(rows[0].substr(18, 12), "..####.####.") << "(10 - 10 + 40) / 2 = 20";

  // "ab cd" is 23 wide and a blank with "ef" would make 36, so the first line has 30 - 23 = 7 to
  // spare. The gap grows from 3 to 10 and "cd" starts at 20.
  rows = Draw("ab cd ef", RECT{0, 0, 30, 40}, CFont::kJustify, false);
  EXPECT_EQ(rows[0].substr(0, 30), "####.####...........####.####.")
      << "the gap takes the line's spare 7 pixels";
  EXPECT_EQ(rows[10].substr(0, 12), "####.####...") << "the last line is not justified";

  rows = Draw("ab\ncd", RECT{0, 0, 40, 26}, CFont::kSingleCentre, false);
  EXPECT_EQ(rows[10].substr(0, 10), "####.####.") << "(26 - 6 + 0) / 2 = 10";
  EXPECT_EQ(rows[9].substr(0, 10), "..........");
  // Vertical placement goes by the glyph height of 6, not the line height: 26 - 6 = 20.
  rows = Draw("ab", RECT{0, 0, 40, 26}, CFont::kSingleBottom, false);
  EXPECT_EQ(rows[20].substr(0, 4), "####");

  // The glyph is 20 wide and ends at 15, so it starts at -5 and its first 10 columns fall left of
  // the clip. Columns 10, 12, 14, 16 and 18 then land on 5, 7, 9, 11 and 13.
  rows = Draw("W", RECT{5, 0, 15, 40}, CFont::kRight, false);
  EXPECT_EQ(rows[0].substr(0, 20), ".....#.#.#.#.#......") << "the right half of a glyph 10 left of the clip";
  // The glyph starts at 14 - 6 = 8, so rows 8 and 9 lie above the rectangle and the other four are
  // drawn.
  rows = Draw("ab", RECT{0, 10, 40, 14}, CFont::kSingleBottom, false);
  EXPECT_EQ(rows[9].substr(0, 4), "....") << "a glyph across the top edge: rows above it are cut";
  EXPECT_EQ(rows[10].substr(0, 4), "####");
  EXPECT_EQ(rows[13].substr(0, 4), "####");
  EXPECT_EQ(rows[14].substr(0, 4), "....");

  // An advance of 5 in a width of 4 puts each letter on its own line, at 0, 10 and 20. The third
  // line would end at 30, past the bottom at 25, so it is left out here; in the next case its
  // glyph shows rows 20 to 24 and loses row 25.
  rows = Draw("a b c d", RECT{0, 0, 4, 25}, 0, true);
  EXPECT_EQ(rows[20].substr(0, 4), "....") << "whole lines: the third would not fit";
  rows = Draw("a b c d", RECT{0, 0, 4, 25}, 0, false);
  EXPECT_EQ(rows[20].substr(0, 4), "####") << "cut lines: the third starts inside";
  EXPECT_EQ(rows[24].substr(0, 4), "####");
  EXPECT_EQ(rows[25].substr(0, 4), "....");
}

TEST(FontTest, DamagedFontFilesAreRefused)
{
  const std::vector<uint8_t> good = MakeFontFile(TestFont());
  CFont font;
  // The unaltered bytes have to load, or the refusals below would prove nothing about the damage.
  ASSERT_TRUE(font.LoadBytes(good.data(), good.size()));
  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Copies the good file and changes a single byte, so each refusal can be put down to that byte.
  auto with = [&](std::size_t at, uint8_t value)
  {
    std::vector<uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // The glyph of "0" (code 48) is the first glyph: its slot follows 48 empty
  // slots after the name "Test" and the metrics.
  const std::size_t firstGlyph = 12 + 4 + 12 + 48 + 1;
  const Case cases[] = {
      {"another magic", with(0, 'X')},
      {"version 3", with(4, 3)},
      {"a name longer than the file", with(8, 0xF0)},
      {"cut in the slots", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
      {"cut in the last glyph", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"bytes per row not the width's", with(firstGlyph + 12, 2)},
      {"a glyph wider than allowed", with(firstGlyph + 1, 0x10)},
      {"a negative height", with(firstGlyph + 7, 0x80)},
      {"an ascent past the limits", with(12 + 4 + 3, 0x80)},
      {"empty", {}},
  };
  for (const Case& c : cases)
  {
    // A new font for each case, so the empty name shows that the refused file left none behind.
    CFont damaged;
    EXPECT_FALSE(damaged.LoadBytes(c.bytes.data(), c.bytes.size())) << c.what;
    EXPECT_STREQ(damaged.GetName(), "") << c.what;
  }
  EXPECT_FALSE(font.Load("/no/such/font.kft"));
}

TEST(FontTest, RegistryCountsUsesPerFile)
{
  zvtest::TempDir dir;
  std::string error;
  const std::string first = (dir / "first.kft").string();
  const std::string second = (dir / "second.kft").string();
  // Both files carry the same font name, so the counts below tell entries kept by path from
  // entries kept by name.
  ASSERT_TRUE(WriteFontFile(first, TestFont("Same"), error)) << error;
  ASSERT_TRUE(WriteFontFile(second, TestFont("Same"), error)) << error;
  SmartPtr<CFontList> list = CFontList::GetGlobal();
  {
    CFontHandle a = OpenFont(first.c_str());
    CFontHandle b = OpenFont(first.c_str());
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.GetFont(), b.GetFont());
    EXPECT_EQ(list->GetUses(first.c_str()), 2);
    CFontHandle& same = a;
    // The handle gives up a use and takes one of the same file, which must come to no change.
    a = same;
    EXPECT_EQ(list->GetUses(first.c_str()), 2) << "self-assignment";
    {
      CFontHandle other = OpenFont(second.c_str());
      // A copy takes a use of its own, which makes two. Both handles end with the block, and the
      // count falls to 0.
      CFontHandle copy(other);
      EXPECT_NE(other.GetFont(), a.GetFont());
      EXPECT_EQ(list->GetUses(second.c_str()), 2);
    }
    EXPECT_EQ(list->GetUses(second.c_str()), 0) << "the second file's entry is gone";
    EXPECT_EQ(list->GetUses(first.c_str()), 2) << "a font of the same name keeps its uses";
    EXPECT_STREQ(a.GetName(), "Same");
  }
  EXPECT_EQ(list->GetUses(first.c_str()), 0);

  CFontHandle missing = OpenFont((dir / "missing.kft").string().c_str());
  EXPECT_FALSE(missing.IsValid());
  // Copying or assigning an invalid handle must add no entry, and its metrics answer 0.
  const std::size_t entries = list->GetCount();
  {
    CFontHandle copy(missing);
    copy = missing;
  }
  EXPECT_EQ(list->GetCount(), entries);
  EXPECT_EQ(missing.GetLineHeight(), 0);
}
