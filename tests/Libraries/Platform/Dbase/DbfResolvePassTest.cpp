#include "Platform/Dbase/CDbfResolvePass.h"
#include "Platform/Dbase/DbfPath.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct SAnswer
{
  bool found = false;
  std::string resolved;

  bool operator==(const SAnswer&) const = default;
};

SAnswer Resolve(const std::string& path, bool mustExist)
{
  SAnswer answer;
  answer.found = DbfResolvePath(path, answer.resolved, mustExist);
  return answer;
}
}

// A pass changes how a path is resolved, never its answer: plain files,
// files and folders that are links, other letter cases, "..", missing files
// and folders, a file where a folder should be.
TEST(DbfResolvePass, AnswersAsTheFullResolution)
{
  zvtest::TempDir dir;
  fs::create_directories(dir / "Data" / "Globals");
  fs::create_directories(dir / "game");
  zvtest::WriteFile(dir / "Data" / "Globals" / "Grace.dbf", "x");
  zvtest::WriteFile(dir / "Data" / "Globals" / "GUnits.dbf", "x");
  fs::create_directory_symlink(dir / "Data" / "Globals", dir / "Globals");
  fs::create_symlink(dir / "Data" / "Globals" / "GUnits.dbf", dir / "Data" / "Globals" / "Units.dbf");
  const std::string root = dir.Path().string();
  const std::vector<std::string> paths = {
      root + "/Globals/Grace.dbf",
      root + "\\Globals\\GUnits.dbf",
      root + "/game/../Globals/Grace.dbf",
      root + "/globals/GRACE.DBF",
      root + "/Globals/Units.dbf",
      root + "/Globals/Missing.dbf",
      root + "/Nowhere/Grace.dbf",
      root + "/Globals/Grace.dbf/x.dbf",
      root + "/Globals/",
      root + "/Data/Globals/../Globals/.",
      root + "/Data/Globals/Grace.dbf",
  };
  for (const bool mustExist : {true, false})
  {
    std::vector<SAnswer> outside;
    for (const std::string& path : paths)
      outside.push_back(Resolve(path, mustExist));
    CDbfResolvePass pass;
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
      EXPECT_EQ(Resolve(paths[i], mustExist), outside[i]) << paths[i] << " mustExist " << mustExist;
      EXPECT_EQ(Resolve(paths[i], mustExist), outside[i]) << paths[i] << ", asked again";
    }
  }
  EXPECT_EQ(Resolve(root + "/Globals/Grace.dbf", true).resolved,
            fs::canonical(dir / "Data/Globals/Grace.dbf"));
}

// A folder is followed once a pass: linked elsewhere in the middle of one
// it keeps its first answer, and the next pass (or none) sees the new link.
TEST(DbfResolvePass, FoldersAreFollowedOnceAPass)
{
  zvtest::TempDir dir;
  fs::create_directories(dir / "first");
  fs::create_directories(dir / "second");
  zvtest::WriteFile(dir / "first" / "T.dbf", "1");
  zvtest::WriteFile(dir / "second" / "T.dbf", "2");
  fs::create_directory_symlink(dir / "first", dir / "Globals");
  const std::string path = (dir / "Globals" / "T.dbf").string();
  const std::string first = fs::canonical(dir / "first" / "T.dbf").string();
  const std::string second = fs::canonical(dir / "second" / "T.dbf").string();
  {
    CDbfResolvePass pass;
    EXPECT_EQ(Resolve(path, true).resolved, first);
    fs::remove(dir / "Globals");
    fs::create_directory_symlink(dir / "second", dir / "Globals");
    {
      CDbfResolvePass inner;
      EXPECT_EQ(CDbfResolvePass::Active(), &pass) << "the outermost pass keeps the folders";
      EXPECT_EQ(Resolve(path, true).resolved, first);
    }
    EXPECT_EQ(CDbfResolvePass::Active(), &pass);
  }
  EXPECT_EQ(CDbfResolvePass::Active(), nullptr);
  EXPECT_EQ(Resolve(path, true).resolved, second);
  CDbfResolvePass next;
  EXPECT_EQ(Resolve(path, true).resolved, second);
}
