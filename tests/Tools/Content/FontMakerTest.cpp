/*
 * Rasterises a system font at size 11, writes it to a font file and loads that file through CFont,
 * so the maker and the reader must agree on the format. The checks run on the loaded font, not on
 * the data in memory. Two inputs that RasteriseFont must refuse close the test.
 */
#include "Content/Media/FontMaker.h"
#include "Engine/Text/CFont.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TEST(FontMakerTest, DrawsTheWindows1252CharactersOfDejaVu)
{
  if (!std::filesystem::exists(kDejaVu))
  {
    // The font belongs to the machine and not to the tests, so its absence skips the test instead
    // of failing it.
    GTEST_SKIP() << "DejaVu is not installed";
  }
  SFontFile made;
  std::string error;
  ASSERT_TRUE(RasteriseFont(kDejaVu, 11, "Normal", made, error)) << error;
  zvtest::TempDir dir;
  const std::string path = (dir / "normal.kft").string();
  ASSERT_TRUE(WriteFontFile(path, made, error)) << error;
  CFont font;
  ASSERT_TRUE(font.Load(path.c_str()));
  EXPECT_STREQ(font.GetName(), "Normal");
  EXPECT_GE(font.GetLineHeight(), 11);
  EXPECT_LE(font.GetLineHeight(), 16);
  // "A", "g", "0", accented letters, the euro sign and the quotes of the
  // 0x80 row all have pixels; the blank only advances.
  for (int code : {0x41, 0x67, 0x30, 0xE9, 0xC4, 0xDF, 0x80, 0x93})
  {
    const CFont::SGlyph* glyph = font.GetGlyph(static_cast<uint8_t>(code));
    ASSERT_NE(glyph, nullptr) << code;
    EXPECT_GT(glyph->width, 0) << code;
    EXPECT_EQ(glyph->height, font.GetLineHeight()) << code;
    EXPECT_GT(glyph->advance, 0) << code;
    // One byte that is not zero is enough: this catches blank glyphs, not wrong shapes.
    bool drawn = false;
    for (uint8_t byte : glyph->bits)
    {
      drawn = drawn || byte != 0;
    }
    EXPECT_TRUE(drawn) << code;
  }
  const CFont::SGlyph* blank = font.GetGlyph(' ');
  ASSERT_NE(blank, nullptr);
  EXPECT_GT(blank->advance, 0);
  EXPECT_EQ(font.GetGlyph(0x81), nullptr) << "a code Windows-1252 leaves empty";
  SIZE size;
  font.MeasureString(size, "Hello", -1);
  // Five letters between 20 and 50 wide means an average advance of 4 to 10 at size 11.
  EXPECT_GT(size.cx, 20);
  EXPECT_LT(size.cx, 50);

  EXPECT_FALSE(RasteriseFont((dir / "missing.ttf").string(), 11, "X", made, error));
  EXPECT_FALSE(RasteriseFont(kDejaVu, 2, "X", made, error));
}
