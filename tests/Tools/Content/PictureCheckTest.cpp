#include "Content/Check/PictureCheck.h"
#include "Content/Art/ArtDatabase.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "Content/Check/CodePictures.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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

namespace
{
// Every picture name the content promises: those an installed tree's check
// needs, and those the list of the interface's code pictures draws.
std::set<std::string> PromisedPictureNames()
{
  std::set<std::string> names;
  PictureCheck check;
  std::string error;
  EXPECT_TRUE(check.Load(zvtest::RootDir().string(), error)) << error;
  for (const SNeededPicture& picture : check.GetNeeded())
    names.insert(picture.name);
  std::vector<SCodePicture> listed;
  EXPECT_TRUE(
      codepictures::Read((zvtest::SourceDir() / "Content/Interface/Pictures.txt").string(), listed, error))
      << error;
  for (const SCodePicture& picture : listed)
    names.insert(picture.name);
  return names;
}

// Calls `visit(file, line)` for each line of the game's and the editor's
// sources.
template <class Visit> void ForEachSourceLine(Visit visit)
{
  for (const char* root : {"Code", "Tools/Terramaker", "Libraries/Interface"})
    for (const auto& entry : fs::recursive_directory_iterator(zvtest::SourceDir() / root))
    {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
        continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);)
        visit(entry.path(), line);
    }
}

// A name the code builds as it runs: the format it prints (in the file
// named) and the numbers it prints into it.
struct BuiltPictureName
{
  const char* file;
  const char* format;
  bool twoNumbers;
  std::vector<std::pair<int, int>> numbers;
};

std::vector<std::string> PrintedNames(const BuiltPictureName& built)
{
  std::vector<std::string> names;
  for (const auto& [one, two] : built.numbers)
  {
    char name[32] = {};
    if (!built.twoNumbers)
      std::snprintf(name, sizeof name, built.format, one);
    else
      std::snprintf(name, sizeof name, built.format, one, two);
    names.emplace_back(name);
  }
  return names;
}

std::vector<std::pair<int, int>> Range(int from, int to, int with = 0)
{
  std::vector<std::pair<int, int>> numbers;
  for (int n = from; n <= to; ++n)
    numbers.emplace_back(n, with);
  return numbers;
}
}

// Every picture the game and the editor ask a picture set for by a name
// written in their code (in a lookup's call or in a constant named for a
// picture) is one the content makes and the build's check requires.
TEST(PictureCheckTest, EveryPictureNameTheCodeWritesIsMadeByTheContent)
{
  const std::set<std::string> promised = PromisedPictureNames();
  const std::regex lookup(
      R"((GetImageByName|GetBattleImage|EncBattleImage|GetInterfImage|LoadImage|GetImage)\()");
  const std::regex constant(R"(k\w*(Image|Picture|Face|Mark)s?\w*(\[\])?\s*=\s*\{?\s*\"([A-Z0-9_]+)\")");
  const std::regex quoted("\"([A-Z][A-Z0-9_]{3,7})\"");
  std::set<std::string> asked;
  ForEachSourceLine(
      [&](const fs::path& file, const std::string& line)
      {
        std::smatch match;
        const bool calls = line.find("Image") != std::string::npos && std::regex_search(line, match, lookup);
        if (calls)
        {
          // The name is the first argument (a second one names who asks).
          const std::string rest = match.suffix().str();
          const std::string first = rest.substr(0, rest.find(", \""));
          for (std::sregex_iterator it(first.begin(), first.end(), quoted), end; it != end; ++it)
            if (asked.insert((*it)[1]).second)
              EXPECT_TRUE(promised.count((*it)[1])) << file.string() << ": " << (*it)[1];
        }
        if (std::regex_search(line, match, constant) && line.find("\"IMG_") == std::string::npos &&
            line.find(".dbi") == std::string::npos)
          for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it)
            if (asked.insert((*it)[1]).second)
              EXPECT_TRUE(promised.count((*it)[1])) << file.string() << ": " << (*it)[1];
      });
  for (const char* name : {"HAND0001", "HAND0002", "THIEF012", "DEADFACE"})
    EXPECT_TRUE(asked.count(name)) << "the scan misses " << name;
}

// The names the code prints as it runs, over the numbers it prints into
// them: each format still stands in its file, and each name it makes is
// made by the content.
TEST(PictureCheckTest, EveryPictureNameTheCodeBuildsIsMadeByTheContent)
{
  const std::set<std::string> promised = PromisedPictureNames();
  const BuiltPictureName built[] = {
      {"Code/Menus/Screens/CWaitInterf.cpp", "GSAB00%d8", false, Range(0, picturenames::kWaitFrames - 1)},
      {"Code/ImgLib/Sets/KelmoraIconImgs.cpp", "CITYWAL%d", false, Range(1, picturenames::kWallCount)},
      // The fog inside the fogged land, in its variants.
      {"Code/ImgLib/Scene/IsoFog.cpp", "GFOG%02d%02d", true, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
  };
  for (const BuiltPictureName& entry : built)
  {
    std::ifstream in(zvtest::SourceDir() / entry.file);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(source.find(std::string("\"") + entry.format + "\""), std::string::npos)
        << entry.file << " no longer prints " << entry.format;
    for (const std::string& name : PrintedNames(entry))
      EXPECT_TRUE(promised.count(name)) << entry.file << ": " << name;
  }
}
