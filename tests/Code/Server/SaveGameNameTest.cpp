#include "Server/Logic/SaveGameName.h"

#include <gtest/gtest.h>

#include <string>

// The name a save request is written under: the folder part goes, ".sge"
// stays silent, anything else becomes an answered ".sg"; names that are
// empty, hold control characters or make too long a path are refused.
TEST(SaveGameName, RequestedNamesAndTheirFiles)
{
  struct Case
  {
    const char* requested;
    bool accepted;
    const char* fileName;
    const char* bareName;
    bool answered;
  };
  const Case cases[] = {
      {"Quick", true, "Quick.sg", "Quick", true},
      {"Quick.txt", true, "Quick.sg", "Quick", true},
      {"End.SGE", true, "End.SGE", "End", false},
      {"../../etc/passwd", true, "passwd.sg", "passwd", true},
      {"C:\\games\\Keep.sg", true, "Keep.sg", "Keep", true},
      {"folder/", false, ".sg", "", true},
      {"", false, ".sg", "", true},
      {"Bad\nName", false, "Bad\nName.sg", "Bad\nName", true},
  };
  for (const Case& c : cases)
  {
    SaveGameName name;
    EXPECT_EQ(MakeSaveGameName(c.requested, "/saves", 260, &name), c.accepted) << c.requested;
    EXPECT_EQ(std::string(name.fileName.c_str()), c.fileName) << c.requested;
    EXPECT_EQ(std::string(name.bareName.c_str()), c.bareName) << c.requested;
    EXPECT_EQ(name.answered, c.answered) << c.requested;
  }
  SaveGameName longName;
  EXPECT_FALSE(MakeSaveGameName(std::string(300, 'a').c_str(), "/saves", 260, &longName));
  EXPECT_TRUE(MakeSaveGameName(std::string(200, 'a').c_str(), "/saves", 260, &longName));
}
