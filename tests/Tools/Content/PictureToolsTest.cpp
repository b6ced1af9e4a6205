#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Art/SpanEncoder.h"
#include "PictureFixtures.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace enginetest;

namespace
{
class PictureToolsTest : public ::testing::Test
{
protected:
  int Run(const std::string& tool, const std::string& arguments)
  {
    return std::system(
        (zvtest::ToolPath(tool).string() + " " + arguments + " 2>" + (m_dir / "stderr.txt").string())
            .c_str());
  }
  std::string Errors() { return zvtest::ReadFile(m_dir / "stderr.txt"); }

  zvtest::TempDir m_dir;
};
}

TEST_F(PictureToolsTest, DumpedPicturesEqualTheirSources)
{
  const std::string db = PackThreePictures(m_dir.Path());
  ASSERT_EQ(Run("dbidump", db + " " + (m_dir / "dump").string()), 0) << Errors();
  for (const char* name : {"SQUARE", "SPRITE", "WIDEROW"})
  {
    SRgbaPicture source;
    SRgbaPicture dumped;
    std::string error;
    const std::string file = std::string(name) == "SQUARE"   ? "square"
                             : std::string(name) == "SPRITE" ? "sprite"
                                                             : "wide";
    ASSERT_TRUE(ReadPng((m_dir / (file + ".png")).string(), source, error)) << error;
    ASSERT_TRUE(ReadPng((m_dir / "dump" / (std::string(name) + ".png")).string(), dumped, error)) << error;
    EXPECT_EQ(dumped.width, source.width) << name;
    EXPECT_EQ(dumped.height, source.height) << name;
    EXPECT_TRUE(dumped.rgba == source.rgba) << name << " differs from its source";
  }
  SRgbaPicture sheet;
  std::string error;
  ASSERT_TRUE(ReadPng((m_dir / "dump" / "sheet.png").string(), sheet, error)) << error;
  EXPECT_GE(sheet.width, 1024 + 12) << "the widest picture fits on the sheet";
  EXPECT_GT(sheet.height, 2 + 10 + 8);
}

TEST_F(PictureToolsTest, PackerRefusesBadInputWithItsReason)
{
  const std::vector<uint8_t> palette = TestPalette();
  WriteTestPalette(m_dir / "test.pal", palette);
  WritePicturePng(m_dir / "square.png", OpaqueSquare(), palette);
  SIndexedPicture huge = OpaqueSquare();
  huge.width = 1025;
  huge.height = 1;
  huge.index.assign(1025, 1);
  huge.opaque.assign(1025, 1);
  WritePicturePng(m_dir / "huge.png", huge, palette);
  zvtest::WriteFile(m_dir / "bad.pal", "JASC-PAL\n0100\n2\n1 2 3\n1 2 300\n");
  struct Case
  {
    const char* list;
    const char* palette;
    const char* reason;
  };
  const Case cases[] = {
      {"AB square.png\n", "test.pal", "\"AB\" is no image name"},
      {"SQUARE square.png\nSQUARE square.png\n", "test.pal", "given twice"},
      {"SQUARE\n", "test.pal", "list.txt:1: a line is a name and a picture file"},
      {"SQUARE missing.png\n", "test.pal", "list.txt:1: "},
      {"HUGE huge.png\n", "test.pal", "HUGE: a picture must be 1 to 1024 pixels wide and high"},
      {"SQUARE square.png\n", "bad.pal", "bad.pal:5: an entry is three values 0 to 255"},
  };
  for (const Case& c : cases)
  {
    zvtest::WriteFile(m_dir / "list.txt", c.list);
    std::string error;
    EXPECT_FALSE(BuildImageDb((m_dir / "out.dbi").string(), (m_dir / "list.txt").string(),
                              (m_dir / c.palette).string(), error))
        << c.list;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_NE(Run("dbipack", "only-one-argument"), 0);
  EXPECT_NE(Run("dbidump", (m_dir / "missing.dbi").string() + " " + m_dir.Path().string()), 0);
  EXPECT_NE(Errors().find("KyDB: Error opening file"), std::string::npos) << Errors();
}

TEST_F(PictureToolsTest, StatedSizesAreCheckedBeforeAnythingIsAllocated)
{
  // A PNG of some 70 bytes that states 20000 x 20000 pixels (1.6 GB of RGBA).
  zvtest::WriteFile(m_dir / "claims.png", zvtest::PngStatingSize(20000, 20000));
  SRgbaPicture picture;
  std::string error;
  EXPECT_FALSE(ReadPng((m_dir / "claims.png").string(), picture, error));
  EXPECT_NE(error.find("stated size 20000 x 20000"), std::string::npos) << error;
  EXPECT_TRUE(picture.rgba.empty());
  WriteTestPalette(m_dir / "test.pal", TestPalette());
  zvtest::WriteFile(m_dir / "list.txt", "CLAIMS claims.png\n");
  EXPECT_NE(Run("dbipack", (m_dir / "test.pal").string() + " " + (m_dir / "out.dbi").string() + " " +
                               (m_dir / "list.txt").string()),
            0);
  EXPECT_NE(Errors().find("stated size 20000 x 20000"), std::string::npos) << Errors();

  // An image header patched to 65535 x 65535 over a picture of one run.
  std::vector<uint8_t> spans;
  ASSERT_TRUE(EncodeSpans(OpaqueSquare(), spans, error)) << error;
  std::vector<SContainerRecord> records = ImageDbRecords({{"HUGE", OpaqueSquare()}});
  RecordOf(records, 4) = RawImageRecord(4, "HUGE", spans, 65535, 65535, static_cast<uint32_t>(spans.size()));
  const std::string db = WriteContainer(m_dir / "patched.dbi", records);
  EXPECT_NE(Run("dbidump", db + " " + (m_dir / "dump").string()), 0);
  EXPECT_NE(Errors().find("HUGE: the image's stated size 65535 x 65535"), std::string::npos) << Errors();
}
