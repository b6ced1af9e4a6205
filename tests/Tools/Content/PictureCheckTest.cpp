#include "Content/Check/PictureCheck.h"
#include "Content/Art/ArtDatabase.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A tree beside the installed one: its tables, scripts and databases, but
// for the symbol set, replaced by one holding a single cursor drawn too
// small for its hot spot, and for the icon set, which is missing.
void MakeDamagedTree(const fs::path& tree)
{
  const fs::path installed = zvtest::RootDir();
  for (const char* folder : {"Imgdata", "Globals", "Interf"})
    fs::create_directory_symlink(installed / folder, tree / folder);
  fs::create_directory(tree / "Imgs1");
  for (const fs::directory_entry& entry : fs::directory_iterator(installed / "Imgs1"))
  {
    const std::string file = entry.path().filename().string();
    if (file != "kelmora.dbi" && file != "icons.dbi")
      fs::create_symlink(entry.path(), tree / "Imgs1" / file);
  }
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((zvtest::SourceDir() / "Content" / "Pictures" / "Zorvath.pal").string(), error))
      << error;
  SRgbaPicture tiny = MakePicture(8, 8);
  for (size_t i = 3; i < tiny.rgba.size(); i += 4)
    tiny.rgba[i] = 255;
  const std::vector<SNamedPicture> symbols = {{"GCUN0088", IndexWithPalette(tiny, palette)}};
  ASSERT_TRUE(WriteArtDatabase((tree / "Imgs1" / "kelmora.dbi").string(), symbols, palette.Screen(), error))
      << error;
}
}

TEST(PictureCheckTest, EveryPictureTheInstalledTreeNamesIsThereAtItsSize)
{
  PictureCheck check;
  std::string error;
  ASSERT_TRUE(check.Load(zvtest::RootDir().string(), error)) << error;
  for (const std::string& finding : check.Run())
    ADD_FAILURE() << finding;
}

TEST(PictureCheckTest, MissingDatabasesPicturesAndWrongSizesAreEachNamed)
{
  zvtest::TempDir dir;
  MakeDamagedTree(dir.Path());
  if (HasFatalFailure())
    return;
  PictureCheck check;
  std::string error;
  ASSERT_TRUE(check.Load(dir.Path().string(), error)) << error;
  const std::vector<std::string> findings = check.Run();
  EXPECT_TRUE(HasLine(findings, "kelmora.dbi: GCUN0088 is 8x8, the cursor table needs 33x31 to 48x48"));
  EXPECT_TRUE(HasLine(findings, "kelmora.dbi: missing LOGOH (the race logos)"));
  EXPECT_TRUE(HasLine(findings, "kelmora.dbi: missing NOBLE01 (IACTION.dbf IMGID)"));
  // A database that does not open is named once, not once per picture.
  EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                          [](const std::string& line) { return line.rfind("icons.dbi", 0) == 0; }),
            1);
  for (const std::string& line : findings)
    EXPECT_EQ(line.rfind("kelmora.dbi", 0) == 0 || line.rfind("icons.dbi", 0) == 0, true) << line;
}

TEST(PictureCheckTest, ATreeWithoutItsTablesIsRefusedWithTheTable)
{
  zvtest::TempDir dir;
  PictureCheck check;
  std::string error;
  EXPECT_FALSE(check.Load(dir.Path().string(), error));
  EXPECT_NE(error.find("ICAPITAL.dbf"), std::string::npos) << error;
}
