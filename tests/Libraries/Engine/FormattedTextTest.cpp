/*
 * Checks the layout and drawing of text with backslash markup for colours, fonts, groups, margins
 * and tabs. The fixture writes six small fonts, opens them and hands them to the global text
 * object together with a palette; the tests then draw strings into a byte buffer and compare the
 * rows as characters. Colours are looked up in that palette unless a primary display exists, so a
 * test that makes a display has to remove it. The global object is released before and after each
 * test.
 */
#include "Content/Media/FontFileWriter.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Text/CFont.h"
#include "Engine/Text/CFormattedText.h"
#include "Engine/Text/CFormattedTextPrefix.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Wider than the 100 pixels of the default rectangle, so drawing past its right edge would land in
// the buffer and show up.
constexpr int kPitch = 120;
constexpr int kRows = 60;
constexpr uint8_t kRed = 7;
// Differs from the indexes of black, 0, and red, 7, so untouched pixels can be told from drawn
// ones.
constexpr uint8_t kBlank = 0xEE;

// Six fonts of solid 4 x 6 glyphs for every printable character (advance 5,
// the blank 3): line height 10, except "Large" with ascent 11 (height 13).
class FormattedTextTest : public ::testing::Test
{
protected:
  FormattedTextTest()
  {
    // Init refuses while an object exists, as the second call below shows, so a leftover one has
    // to go first.
    CFormattedText::Release();
    const char* names[] = {"Small", "Medium", "Normal", "Large", "VLarge", "MedBold"};
    CFontHandle handles[6];
    for (int i = 0; i < 6; ++i)
    {
      SFontFile font;
      font.name = names[i];
      font.ascent = i == 3 ? 11 : 8;
      font.descent = 2;
      for (int c = 33; c < 127; ++c)
      {
        font.glyphs[c] = SFontGlyph{4, 6, 5, std::vector<uint8_t>(24, 1)};
      }
      font.glyphs[0x20] = SFontGlyph{0, 0, 3, {}};
      std::string error;
      const std::string path = (m_dir / (std::string(names[i]) + ".kft")).string();
      EXPECT_TRUE(WriteFontFile(path, font, error)) << error;
      handles[i] = OpenFont(path.c_str());
    }
    // The fonts are passed by position, in the order of the names above.
    EXPECT_TRUE(CFormattedText::Init(handles[0], handles[1], handles[2], handles[3], handles[4], handles[5]));
    EXPECT_FALSE(
        CFormattedText::Init(handles[0], handles[1], handles[2], handles[3], handles[4], handles[5]));
    uint8_t palette[1024] = {};
    for (int i = 0; i < 256; ++i)
    {
      // Grey 100 throughout; then entry 0 becomes black and kRed red, so each of these two colours
      // has one exact match.
      palette[i * 4] = palette[i * 4 + 1] = palette[i * 4 + 2] = 100;
    }
    palette[0] = palette[1] = palette[2] = 0;
    palette[kRed * 4] = 255;
    palette[kRed * 4 + 1] = palette[kRed * 4 + 2] = 0;
    CFormattedText::Get()->SetPalette(CPalette(palette));
  }
  ~FormattedTextTest() override { CFormattedText::Release(); }

  // Draws into a blank buffer and answers the rows: '.' blank, '#' black,
  // 'r' red.
  std::vector<std::string> Draw(const std::string& text, RECT rect = RECT{0, 0, 100, 60},
                                POINT* end = nullptr)
  {
    std::vector<uint8_t> pixels(kPitch * kRows, kBlank);
    POINT result;
    CFormattedText::Get()->Draw(result, pixels.data(), kPitch, rect, text.c_str(), false);
    if (end)
    {
      *end = result;
    }
    std::vector<std::string> rows;
    for (int y = 0; y < kRows; ++y)
    {
      std::string row;
      for (int x = 0; x < kPitch; ++x)
      {
        uint8_t v = pixels[y * kPitch + x];
        // '#' covers each value that is neither blank nor red.
        row += v == kBlank ? '.' : v == kRed ? 'r' : '#';
      }
      rows.push_back(row);
    }
    return rows;
  }

  zvtest::TempDir m_dir;
};
}

TEST_F(FormattedTextTest, ColoursGroupsAndLines)
{
  POINT end;
  // "A" and the blank take 5 + 3 = 8 columns, so the red "B" starts at 8 and its advance ends at
  // 13.
  auto rows = Draw("A \\c255;000;000;B", RECT{0, 0, 100, 60}, &end);
  EXPECT_EQ(rows[0].substr(0, 14), "####....rrrr..") << "the escape ends the word before it";
  EXPECT_EQ(end.x, 13);
  EXPECT_EQ(end.y, 10);

  // "cd" with its blank is 13 wide and starts at 87 / 2 = 43, rounded down. "ef" is 10 wide and
  // starts at 100 - 10 - 1 = 89.
  rows = Draw("\\hL;ab \\hC;cd \\hR;ef", RECT{0, 0, 100, 60});
  EXPECT_EQ(rows[0].substr(0, 10), "####.####.");
  EXPECT_EQ(rows[0].substr(43, 13), "####.####....") << "the centre group at (100 - 13) / 2";
  EXPECT_EQ(rows[0].substr(89, 11), "####.####..") << "the right group ends one pixel early";

  // A real newline and the two-character escape both end a line.
  rows = Draw("ab\ncd\\nef");
  EXPECT_EQ(rows[10].substr(0, 4), "####") << "the second line one line height lower";
  EXPECT_EQ(rows[20].substr(0, 4), "####");
  EXPECT_EQ(rows[9].substr(0, 4), "....");

  // The large font has ascent 11 and the normal one 8, so "ab" starts at row 11 - 8 = 3 and "cd"
  // at row 0.
  rows = Draw("ab \\fLARGE;cd");
  EXPECT_EQ(rows[3].substr(0, 13), "####.####....") << "a common baseline: normal glyphs 3 lower";
  EXPECT_EQ(rows[2].substr(0, 4), "....");
  EXPECT_EQ(rows[0].substr(13, 4), "####");
  rows = Draw("\\fnothing;ab");
  EXPECT_EQ(rows[0].substr(0, 4), "####") << "an unknown font is the normal one";
}

TEST_F(FormattedTextTest, PrefixesGiveAPlainTextItsColourPlaceAndFont)
{
  struct Case
  {
    int red, green, blue, group, vertical;
    std::string font;
    std::string prefix;
  };
  const std::string longName(70, 'n');
  // Groups 0, 1 and 2 become L, R and C, and alignments 0, 1 and 2 become T, B and C. Colours are
  // padded to three digits. In the last case 256 + 7 gives 7, -1 gives 255 and 1000 gives 1000 - 3
  // * 256 = 232.
  const Case cases[] = {
      {255, 255, 255, 0, 0, "normal", "\\c255;255;255;\\hL;\\vT;\\fnormal;"},
      {12, 11, 10, 1, 1, "Large", "\\c012;011;010;\\hR;\\vB;\\fLarge;"},
      {0, 0, 0, 2, 2, "", "\\c000;000;000;\\hC;\\vC;\\f;"},
      // Each component as its low byte; other groups and alignments are left
      // and top; a font name holds at most 61 characters.
      {256 + 7, -1, 1000, 7, -1, longName, "\\c007;255;232;\\hL;\\vT;\\f" + longName.substr(0, 61) + ";"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CFormattedTextPrefix(c.red, c.green, c.blue, c.group, c.vertical, c.font.c_str()).GetText(),
              c.prefix);

  // Drawn before a plain text: red, in the right group, at the bottom.
  const CFormattedTextPrefix prefix(255, 0, 0, 1, 1, "Normal");
  // The bottom line starts at 60 - 10 = 50, and the right group at 100 - 10 - 1 = 89.
  const auto rows = Draw(prefix.GetText() + "ab", RECT{0, 0, 100, 60});
  EXPECT_EQ(rows[50].substr(89, 11), "rrrr.rrrr..");
  EXPECT_EQ(rows[0], std::string(kPitch, '.'));
}

TEST_F(FormattedTextTest, MarginsTabsAndVerticalAlignment)
{
  auto rows = Draw("\\mL20;ab");
  EXPECT_EQ(rows[0].substr(18, 6), "..####") << "no newline at the start";
  // Unlike at the start of a text, a margin set after "ab " closes that line. The \p escape below
  // does not, so there "cd" follows at 10 + 3 = 13.
  rows = Draw("ab \\mL20;cd");
  EXPECT_EQ(rows[10].substr(18, 6), "..####") << "a new line, indented";
  rows = Draw("ab \\p20;cd");
  EXPECT_EQ(rows[0].substr(13, 4), "####") << "the line keeps the margins of its first piece";

  rows = Draw("a\\tb");
  EXPECT_EQ(rows[0].substr(38, 6), "..####") << "the tab stop at 40";
  rows = Draw("\\s25;a\\tb");
  EXPECT_EQ(rows[0].substr(23, 6), "..####");
  // Eight letters end at 8 * 5 = 40, already on a stop, and a tab has to move forward, so it goes
  // on to the next one.
  rows = Draw("abcdefgh\\tb");
  EXPECT_EQ(rows[0].substr(78, 6), "..####") << "a word of exactly 40 moves the stop to 80";

  // One line of 10 in a height of 30 starts at 30 - 10 = 20 for the bottom and at 20 / 2 = 10 for
  // the centre. Four lines need 40, which would start at -10, so the text is held at row 0.
  rows = Draw("\\vB;ab", RECT{0, 0, 100, 30});
  EXPECT_EQ(rows[20].substr(0, 4), "####");
  rows = Draw("\\vC;ab", RECT{0, 0, 100, 30});
  EXPECT_EQ(rows[10].substr(0, 4), "####");
  rows = Draw("\\vB;a\nb\nc\nd", RECT{0, 0, 100, 30});
  EXPECT_EQ(rows[0].substr(0, 4), "####") << "taller than the rectangle: from the top";
}

TEST_F(FormattedTextTest, WordsBackslashesAndMarkupAtTheEnd)
{
  // After C++ has read the literal, the text is a\\b\qc, which draws five glyphs; the 20 columns
  // compared hold the first four.
  auto rows = Draw("a\\\\b\\qc");
  EXPECT_EQ(rows[0].substr(0, 20), "####.####.####.####.") << "a\\b and qc: the backslash is drawn, \\q is q";
  // Eight letters fill 40 of the 42 pixels, and a ninth would need 45.
  rows = Draw("abcdefghijklmnop", RECT{0, 0, 42, 60});
  EXPECT_EQ(rows[0].substr(0, 42), "####.####.####.####.####.####.####.####...");
  EXPECT_EQ(rows[10].substr(0, 10), "####.####.") << "the rest on the next line";

  // Escapes cut off by the end of the text stop there.
  for (const char* text :
       {"ab\\c25", "ab\\h", "ab\\v", "ab\\s12", "ab\\f", "ab\\fSmall", "ab\\m", "ab\\mL5", "ab\\p", "ab\\"})
  {
    // Each text is "ab" followed by an unfinished escape, and the two letters must still be drawn
    // in their usual place.
    rows = Draw(text);
    EXPECT_EQ(rows[0].substr(0, 10), "####.####.") << text;
  }
  POINT end;
  Draw("", RECT{0, 0, 100, 60}, &end);
  // With nothing drawn the end x is -1, for an empty text as well as for one whose characters are
  // dropped.
  EXPECT_EQ(end.x, -1);
  rows = Draw("abc", RECT{0, 0, 3, 60}, &end);
  EXPECT_EQ(end.x, -1) << "narrower than a glyph: the characters are dropped, and drawing ends";
  rows = Draw(std::string(2000, 'x'), RECT{0, 0, 100, 60});
  EXPECT_EQ(rows[0].substr(0, 4), "####") << "a long word is cut to its buffer";
}

TEST_F(FormattedTextTest, ColoursComeFromTheScreenWhenThereIsOne)
{
  uint8_t system[1024];
  GetSystemPalette(system);
  // With a display present, its palette decides: red gives 249 here, not the 7 of the fixture's
  // palette.
  ASSERT_NE(CPrimaryDisplayDIB::Create(system), nullptr);
  struct Case
  {
    const char* text;
    uint8_t index;
  };
  for (const Case& c :
       {Case{"\\c255;000;000;B", 249}, Case{"\\c000;000;000;B", 0}, Case{"\\c120;130;125;B", 248}})
  {
    // Drawn without the helper, which would turn the indexes into letters. The glyph is solid from
    // the top left corner, so pixel 0 holds the index itself.
    std::vector<uint8_t> pixels(kPitch * kRows, kBlank);
    POINT result;
    CFormattedText::Get()->Draw(result, pixels.data(), kPitch, RECT{0, 0, 100, 60}, c.text, false);
    EXPECT_EQ(pixels[0], c.index) << c.text;
  }
  // The fixture's destructor releases the text object alone, so the display has to go here, or
  // later tests would take their colours from it.
  IPrimaryDisplay::SetGlobal({});
}
