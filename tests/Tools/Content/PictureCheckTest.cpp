#include "Content/Check/PictureCheck.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/ky_string.h"
#include "Content/Art/ArtDatabase.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ImageDbDump.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "Content/Check/CodePictures.h"
#include "Engine/Images/ImageDb.h"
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

}

// Every picture the game and the editor ask a picture set for by a name
// written in their code (in a lookup's call, in a constant named for a
// picture, or anywhere in the form of the map's and the symbols' numbered
// names: "G", three letters and four digits) is one the content makes and
// the build's check requires.
TEST(PictureCheckTest, EveryPictureNameTheCodeWritesIsMadeByTheContent)
{
  const std::set<std::string> promised = PromisedPictureNames();
  const std::regex lookup(
      R"((GetImageByName|GetBattleImage|EncBattleImage|GetInterfImage|LoadImage|GetImage)\()");
  const std::regex constant(R"(k\w*(Image|Picture|Face|Mark)s?\w*(\[\])?\s*=\s*\{?\s*\"([A-Z0-9_]+)\")");
  const std::regex quoted("\"([A-Z][A-Z0-9_]{3,7})\"");
  const std::regex numbered("\"(G[A-Z]{3}[0-9]{4})\"");
  std::set<std::string> asked;
  const auto expect = [&](const fs::path& file, const std::string& name)
  {
    if (asked.insert(name).second)
      EXPECT_TRUE(promised.count(name)) << file.string() << ": " << name;
  };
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
            expect(file, (*it)[1]);
        }
        if (std::regex_search(line, match, constant) && line.find("\"IMG_") == std::string::npos &&
            line.find(".dbi") == std::string::npos)
          for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it)
            expect(file, (*it)[1]);
        for (std::sregex_iterator it(line.begin(), line.end(), numbered), end; it != end; ++it)
          expect(file, (*it)[1]);
      });
  for (const char* name :
       {"HAND0001", "HAND0002", "THIEF012", "DEADFACE", "GSYN0108", "GSYN0148", "GSYN0208", "GSYN0228",
        "GSYN0238", "GSYN0248", "GSYN0408", "GSYN0608", "GPLN0098", "GRDU0008"})
    EXPECT_TRUE(asked.count(name)) << "the scan misses " << name;
}

// The names the code prints as it runs: every format of a picture's name in
// the game's and the editor's sources is one of the check's patterns, each
// pattern's format still stands in its file, and each name it makes is made
// by the content.
TEST(PictureCheckTest, EveryPictureNameTheCodeBuildsIsMadeByTheContent)
{
  const std::set<std::string> promised = PromisedPictureNames();
  std::set<std::string> known;
  for (const PictureCheck::SPattern& pattern : PictureCheck::Patterns())
  {
    known.insert(pattern.format);
    std::ifstream in(zvtest::SourceDir() / pattern.source);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(source.find("\"" + pattern.format + "\""), std::string::npos)
        << pattern.source << " no longer prints " << pattern.format;
    for (const std::string& name : pattern.Names())
      EXPECT_TRUE(promised.count(name)) << pattern.source << ": " << name;
  }
  // A picture's name: capitals and digits with a number printed into it
  // ("IMG_%d" names a control, "G000BB00%02d" a building's identifier).
  const std::regex format("\"([A-Z0-9]*%0?[0-9]?d[A-Z0-9%d]*)\"");
  std::set<std::string> printed;
  ForEachSourceLine(
      [&](const fs::path& file, const std::string& line)
      {
        for (std::sregex_iterator it(line.begin(), line.end(), format), end; it != end; ++it)
        {
          const std::string found = (*it)[1];
          if (found.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos ||
              found == "G000BB00%02d")
            continue;
          printed.insert(found);
          EXPECT_TRUE(known.count(found))
              << file.string() << " prints picture names " << found << " that the check does not know";
        }
      });
  EXPECT_TRUE(printed.count("GRON%02d08")) << "the scan misses the roads";
}

namespace
{
// The map's marks and pieces whose names the code holds in constants or
// prints: a copy of the installed iso.dbi without them.
const char* const kRemovedMarks[] = {"GSYN0108", "GSYN0118", "GSYN0128", "GSYN0138", "GSYN0148",
                                     "GSYN0208", "GSYN0218", "GSYN0228", "GSYN0238", "GSYN0248",
                                     "GSYN0408", "GSYN0508", "GSYN0608"};

std::set<std::string> RemovedMapNames()
{
  std::set<std::string> removed(std::begin(kRemovedMarks), std::end(kRemovedMarks));
  for (const PictureCheck::SPattern& pattern : PictureCheck::Patterns())
    if (pattern.format == "GRON%02d08")
      for (const std::string& name : pattern.Names())
        removed.insert(name);
  return removed;
}

void MakeTreeWithoutMapMarks(const fs::path& tree, const std::set<std::string>& removed)
{
  const fs::path installed = zvtest::RootDir();
  for (const char* folder : {"Imgdata", "Globals", "Interf"})
    fs::create_directory_symlink(installed / folder, tree / folder);
  fs::create_directory(tree / "Imgs1");
  for (const fs::directory_entry& entry : fs::directory_iterator(installed / "Imgs1"))
    if (entry.path().filename() != "iso.dbi")
      fs::create_symlink(entry.path(), tree / "Imgs1" / entry.path().filename());
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((zvtest::SourceDir() / "Content" / "Pictures" / "Zorvath.pal").string(), error))
      << error;
  ImageDb iso((installed / "Imgs1" / "iso.dbi").string().c_str());
  ASSERT_TRUE(iso.IsOk());
  ky_vector<ky_string> names;
  iso.GetNames(names);
  std::vector<SNamedPicture> kept;
  for (const ky_string& name : names)
  {
    if (removed.count(name.c_str()))
      continue;
    SRgbaPicture picture;
    ASSERT_TRUE(RenderDbImage(iso, name.c_str(), picture, error)) << error;
    kept.push_back({name.c_str(), IndexWithPalette(picture, palette)});
  }
  ASSERT_TRUE(WriteArtDatabase((tree / "Imgs1" / "iso.dbi").string(), kept, palette.Screen(), error))
      << error;
}
}

// The path's steps, the objective, target and footprint marks and the
// roads, taken out of the map's pictures, are each reported, and nothing
// else of the map's pictures is.
TEST(PictureCheckTest, TheMapsMarksAndRoadsTakenOutAreEachReported)
{
  const std::set<std::string> removed = RemovedMapNames();
  ASSERT_EQ(removed.size(), std::size(kRemovedMarks) + 16);
  zvtest::TempDir dir;
  MakeTreeWithoutMapMarks(dir.Path(), removed);
  if (HasFatalFailure())
    return;
  PictureCheck check;
  std::string error;
  ASSERT_TRUE(check.Load(dir.Path().string(), error)) << error;
  std::set<std::string> reported;
  for (const std::string& line : check.Run())
  {
    const std::string prefix = "iso.dbi: missing ";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    reported.insert(line.substr(prefix.size(), 8));
  }
  EXPECT_EQ(reported, removed);
}
