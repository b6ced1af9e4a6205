/*
 * Checks that the font set loads completely or not at all, and only once. Each test writes its
 * font files into its own temporary folder, and the fixture releases the shared set before and
 * after. Use counts in the global font list, looked up by file path, show whether fonts are held
 * or were given back.
 */
#include "Content/Media/FontFileWriter.h"
#include "Engine/Text/CFontList.h"
#include "ImgLib/CKelFonts.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class KelFontsTest : public ::testing::Test
{
protected:
  KelFontsTest() { CKelFonts::Release(); }
  ~KelFontsTest() override { CKelFonts::Release(); }

  // Writes the six fonts, each named after its file, except the one left out.
  void WriteFonts(const std::string& leaveOut = "")
  {
    for (const char* name : CKelFonts::kNames)
    {
      if (name == leaveOut)
      {
        continue;
      }
      SFontFile font;
      // The name inside the file differs from the file name, so a test can tell which file ended
      // up behind which getter.
      font.name = std::string("Font ") + name;
      // Ascent 9 and descent 3 add up to the line height of 12 that the loading test expects.
      font.ascent = 9;
      font.descent = 3;
      font.glyphs[0x61] = SFontGlyph{1, 1, 2, {1}};
      std::string error;
      // A fatal failure here leaves only WriteFonts; the calling test carries on.
      ASSERT_TRUE(WriteFontFile(Path(name), font, error)) << error;
    }
  }
  std::string Path(const std::string& name) { return (m_dir / (name + ".kft")).string(); }

  zvtest::TempDir m_dir;
};
}

TEST_F(KelFontsTest, LoadsTheSixFontsOnce)
{
  WriteFonts();
  EXPECT_FALSE(CKelFonts::Get());
  ASSERT_TRUE(CKelFonts::Load(m_dir.Path().string().c_str())) << "a folder without a closing separator";
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  ASSERT_TRUE(fonts);
  EXPECT_STREQ(fonts->GetSmall().GetName(), "Font small");
  EXPECT_STREQ(fonts->GetNormal().GetName(), "Font normal");
  EXPECT_STREQ(fonts->GetMedium().GetName(), "Font medium");
  EXPECT_STREQ(fonts->GetLarge().GetName(), "Font large");
  EXPECT_STREQ(fonts->GetVLarge().GetName(), "Font vlarge");
  EXPECT_STREQ(fonts->GetMedBold().GetName(), "Font medbold");
  EXPECT_EQ(fonts->GetNormal().GetLineHeight(), 12);
  EXPECT_EQ(CFontList::GetGlobal()->GetUses(Path("normal").c_str()), 1);
  {
    // The copy lives only in this block, so its extra use ends with it.
    CFontHandle copy = fonts->GetNormal();
    EXPECT_EQ(CFontList::GetGlobal()->GetUses(Path("normal").c_str()), 2) << "a copy adds a use";
  }
  EXPECT_FALSE(CKelFonts::Load(m_dir.Path().string().c_str())) << "loaded once";
  EXPECT_EQ(CKelFonts::Get(), fonts) << "the set stays";
}

TEST_F(KelFontsTest, AMissingFontLoadsNothing)
{
  WriteFonts("vlarge");
  EXPECT_FALSE(CKelFonts::Load((m_dir.Path().string() + "/").c_str()));
  EXPECT_FALSE(CKelFonts::Get());
  for (const char* name : CKelFonts::kNames)
  {
    // Fonts opened before the missing one was noticed must be given back, so each path has to be
    // at 0 uses, the missing one's included.
    EXPECT_EQ(CFontList::GetGlobal()->GetUses(Path(name).c_str()), 0) << name << " left in the registry";
  }
}
