#include "TestPaths.h"

#include "Terramaker/Menus/FolderListing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace terramaker;

namespace
{
// The filter texts of the interface: patterns after each description, split
// at ';'.
TEST(EditorFileFilter, PatternsAndTitle)
{
  const struct
  {
    const char* filter;
    std::vector<std::string> patterns;
    const char* title;
  } cases[] = {
      {"Scenario files (*.sg)|*.sg|", {"*.sg"}, "Scenario files (*.sg)"},
      {"Maps|*.sg;*.sge|All|*|", {"*.sg", "*.sge", "*"}, "Maps"},
      {"No patterns", {}, "No patterns"},
      {"", {}, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(FilterPatterns(c.filter), c.patterns);
    EXPECT_EQ(FilterTitle(c.filter), c.title);
  }
}

// Names against patterns: '*' any run, '?' one character, case aside.
TEST(EditorFileFilter, Matching)
{
  const struct
  {
    const char* name;
    std::vector<std::string> patterns;
    bool fits;
  } cases[] = {
      {"Ashen Fork.sg", {"*.sg"}, true},  {"UPPER.SG", {"*.sg"}, true}, {"notes.txt", {"*.sg"}, false},
      {"a.sg.bak", {"*.sg"}, false},      {".sg", {"*.sg"}, true},      {"sg", {"*.sg"}, false},
      {"a.sge", {"*.sg", "*.sge"}, true}, {"aXXbYc", {"a*b?c"}, true},  {"abc", {"a*b?c"}, false},
      {"aabbcc", {"a*b?c*"}, true},       {"anything", {}, true},       {"", {"*"}, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchesFilter(c.name, c.patterns), c.fits);
  }
}

// A folder is listed as the way up, its folders, then its files that fit,
// each group in name order without regard to case; a folder that cannot be
// read shows only the way up.
TEST(EditorFolderListing, FoldersThenFittingFiles)
{
  zvtest::TempDir dir;
  std::filesystem::create_directories(dir / "zeta");
  std::filesystem::create_directories(dir / "Alpha");
  for (const char* name : {"b.sg", "A.SG", "notes.txt"})
    std::ofstream(dir / name).close();
  const std::vector<FolderLine> lines = ListFolder(dir.Path().string(), {"*.sg"});
  std::vector<std::string> shown;
  for (const FolderLine& line : lines)
    shown.push_back(line.name + (line.folder ? "/" : ""));
  EXPECT_EQ(shown, (std::vector<std::string>{"../", "Alpha/", "zeta/", "A.SG", "b.sg"}));

  const std::vector<FolderLine> missing = ListFolder((dir / "none").string(), {"*.sg"});
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing.front().name, "..");
}
}
