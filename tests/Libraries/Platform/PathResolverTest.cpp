/*
 * Checks path lookup against real files in a temporary folder, and a bounded path copy. Resolved
 * paths come back with forward slashes and the spelling found on disk.
 */
#include "Platform/Paths/PathResolver.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(PathResolver, MatchesComponentsWithoutRegardToCase)
{
  zvtest::TempDir dir;
  std::filesystem::create_directories(dir / "Globals" / "Sub");
  zvtest::WriteFile(dir / "Globals" / "Grace.dbf", "x");
  const std::string root = dir.Path().string();

  // Where a component has no match the given spelling stays, as for both Missing and the GRACE.dbf
  // below it.
  struct Case
  {
    std::string in;
    std::string out;
  } cases[] = {
      {root + "\\GLOBALS\\grace.DBF", root + "/Globals/Grace.dbf"},
      {root + "/globals/sub/", root + "/Globals/Sub/"},
      {root + "\\globals\\New.txt", root + "/Globals/New.txt"}, // a file about to be made keeps its name
      {root + "/Missing/GRACE.dbf", root + "/Missing/GRACE.dbf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolvePath(c.in.c_str()), c.out);

  std::FILE* file = OpenResolved((root + "\\globals\\GRACE.dbf").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::fgetc(file), 'x');
  std::fclose(file);
}

TEST(PathResolver, BoundedCopyRefusesLongPaths)
{
  char field[8];
  // Eight bytes hold seven characters and the terminating zero; an eighth character empties the
  // field instead of being cut off.
  EXPECT_TRUE(CopyPathBounded(field, sizeof field, "1234567"));
  EXPECT_STREQ(field, "1234567");
  EXPECT_FALSE(CopyPathBounded(field, sizeof field, "12345678"));
  EXPECT_STREQ(field, "");
  EXPECT_FALSE(CopyPathBounded(field, sizeof field, nullptr));
}
