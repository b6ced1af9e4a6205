/*
 * Looks up container records by name through the index stored as record 1 of the container. The
 * lookup cases build the container's bytes in memory, write them to a temporary directory and open
 * the result; the directory is declared first and so outlives the index object. A query name is
 * cut to 8 characters and upper-cased, then compared with the stored names as they stand.
 */
#include "Base/Files/CWdbIndex.h"
#include "Base/Files/WdbNames.h"

#include "ContainerBytes.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using containertest::MakeContainer;
using containertest::MakeWdbIndex;
using containertest::WriteContainer;

TEST(WdbIndex, NormalisedNamesFindUpperCaseRecords)
{
  zvtest::TempDir dir;
  // Each pair is a record number and its name. Number 9 has a name but no record in the container,
  // and number 1 is the index itself, which has no name.
  const std::string index = MakeWdbIndex({{2, "BOOM"}, {3, "LONGNAME"}, {4, "quiet"}, {9, "GONE"}});
  CWdbIndex wdb(
      WriteContainer(dir, MakeContainer({{1, index}, {2, "bang!"}, {3, "xyz"}, {4, "shh"}})).c_str());
  ASSERT_TRUE(wdb.IsOpen());

  EXPECT_TRUE(wdb.HasName("boom"));
  EXPECT_TRUE(wdb.HasName("LongName12")); // cut to its first 8 characters
  EXPECT_FALSE(wdb.HasName("quiet"));     // lower-case stored names are never found
  EXPECT_FALSE(wdb.HasName(""));
  EXPECT_FALSE(wdb.HasName(nullptr));

  EXPECT_EQ(wdb.GetRecordSize("Boom"), 5);
  EXPECT_EQ(wdb.GetRecordSize("GONE"), -1); // named, but the container lacks it
  EXPECT_EQ(wdb.GetRecordSize("NONE"), -1);
  char buffer[8] = {};
  ASSERT_TRUE(wdb.ReadRecord("boom", buffer));
  EXPECT_EQ(std::string(buffer, 5), "bang!");
  EXPECT_FALSE(wdb.ReadRecord("GONE", buffer));
  EXPECT_FALSE(wdb.ReadRecord("NONE", buffer));
}

TEST(WdbIndex, EmptyIndexLoadsAndMalformedIndexesDoNot)
{
  // Without entries the index is 8 bytes long, so tails of 1, 15 and 17 bytes bring it to lengths
  // that are refused.
  const std::string empty = MakeWdbIndex({});
  const struct
  {
    const char* what;
    std::string container;
    bool open;
  } cases[] = {
      {"no entries", MakeContainer({{1, empty}}), true},
      {"9 bytes", MakeContainer({{1, empty + "x"}}), false},
      {"23 bytes", MakeContainer({{1, empty + std::string(15, 'x')}}), false},
      {"8 + 17 bytes", MakeContainer({{1, empty + std::string(17, 'x')}}), false},
      {"7 bytes", MakeContainer({{1, empty.substr(0, 7)}}), false},
      {"no index record", MakeContainer({{2, empty}}), false},
      {"other magic", MakeContainer({{1, MakeWdbIndex({}, std::string("WDX\0", 4), 1)}}), false},
      {"version 2", MakeContainer({{1, MakeWdbIndex({}, std::string("WDB\0", 4), 2)}}), false},
      {"same first 8 characters", MakeContainer({{1, MakeWdbIndex({{2, "ABCDEFGH1"}, {3, "ABCDEFGH2"}})}}),
       false},
      {"damaged container", "KYDB", false},
  };
  for (const auto& c : cases)
  {
    zvtest::TempDir dir;
    CWdbIndex wdb(WriteContainer(dir, c.container).c_str());
    EXPECT_EQ(wdb.IsOpen(), c.open) << c.what;
    // A refused index still has to answer: no name is known and the size is -1. In the case of two
    // clashing names this asks for the very name they share.
    EXPECT_FALSE(wdb.HasName("ABCDEFGH")) << c.what;
    EXPECT_EQ(wdb.GetRecordSize("ABCDEFGH"), -1) << c.what;
  }
}

TEST(WdbIndex, NormaliseCutsAndUpperCases)
{
  const struct
  {
    const char* name;
    const char* normal;
  } cases[] = {
      {nullptr, ""}, {"", ""}, {"abc", "ABC"}, {"snd_Fire99", "SND_FIRE"}, {"\xe9t\xe9", "\xe9T\xe9"}};
  for (const auto& c : cases)
  {
    // Eight characters and the terminator. Byte 0xE9 comes through as it is, while the t beside it
    // is raised.
    char out[9];
    NormalizeWdbName(out, c.name);
    EXPECT_STREQ(out, c.normal);
  }
}
