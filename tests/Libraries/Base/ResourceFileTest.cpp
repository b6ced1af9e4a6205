/*
 * Builds container files in a temporary folder, whole or deliberately damaged, and opens them with
 * CResourceFile. Whole files must give back record sizes, offsets and bytes by identifier; damaged
 * ones must stay closed with a fixed error text and refuse lookups. The damaged cases start from
 * one good container and change a few bytes at positions computed from its layout.
 */
#include "Base/Files/CResourceFile.h"

#include "ContainerBytes.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using containertest::BareContainer;
using containertest::MakeContainer;
using containertest::PutU32;
using containertest::WriteContainer;

namespace
{
// Overwrites four bytes and keeps the length, so later positions stay valid. The bytes come in by
// value, which leaves the caller's container unchanged.
std::string WithU32(std::string bytes, std::size_t at, uint32_t value)
{
  std::string field;
  PutU32(field, value);
  bytes.replace(at, 4, field);
  return bytes;
}
}

TEST(ResourceFile, ReadsRecordsOfTableAAndCountsTableB)
{
  zvtest::TempDir dir;
  const std::string path = WriteContainer(dir, MakeContainer({{5, "hello"}, {2, ""}, {9, "abcdefgh"}}, {40}));
  CResourceFile file(path.c_str());
  ASSERT_TRUE(file.IsOpen()) << file.GetError().c_str();
  EXPECT_STREQ(file.GetError().c_str(), "");
  EXPECT_STREQ(file.GetFileName().c_str(), path.c_str());
  // The next identifier is one above the highest in either table: table A ends at 9, table B holds
  // 40, hence 41.
  EXPECT_EQ(file.GetNextResourceId(), 41u);

  uint32_t size = 99;
  ASSERT_TRUE(file.GetRecordSize(9, size));
  EXPECT_EQ(size, 8u);
  uint32_t offset = 0;
  ASSERT_TRUE(file.GetRecordOffset(5, offset));
  EXPECT_EQ(offset, 28u + 28u);

  char buffer[16] = {};
  EXPECT_TRUE(file.ReadRecord(9, buffer, 8));
  EXPECT_EQ(std::string(buffer, 8), "abcdefgh");
  std::memset(buffer, 0, sizeof(buffer));
  EXPECT_TRUE(file.ReadRecord(9, buffer, 3)); // always from the start
  EXPECT_EQ(std::string(buffer), "abc");
  EXPECT_TRUE(file.ReadRecord(5, buffer, 0));
  // The record has 5 bytes; asking for 6 is refused outright instead of being cut to what is
  // there.
  EXPECT_FALSE(file.ReadRecord(5, buffer, 6));
  EXPECT_TRUE(file.ReadRecord(2, buffer, 0));
  std::memset(buffer, 0, sizeof(buffer));
  EXPECT_TRUE(file.ReadRecordPart(9, 5, buffer, 3)); // the last three bytes
  EXPECT_EQ(std::string(buffer), "fgh");
  EXPECT_TRUE(file.ReadRecordPart(9, 8, buffer, 0));
  EXPECT_FALSE(file.ReadRecordPart(9, 6, buffer, 3));
  // In 32 bits 0xFFFFFFFF + 2 would come out as 1, which looks like an end inside the 8 bytes.
  EXPECT_FALSE(file.ReadRecordPart(9, 0xFFFFFFFFu, buffer, 2)) << "an end past 32 bits does not wrap";

  // Table B only counts for the next identifier.
  EXPECT_FALSE(file.HasRecord(40));
  EXPECT_FALSE(file.GetRecordSize(40, size));
  // A failed lookup sets its output to 0, so the 8 from the earlier call does not linger.
  EXPECT_EQ(size, 0u);
  EXPECT_FALSE(file.GetRecordOffset(3, offset));
  EXPECT_EQ(offset, 0u);
  EXPECT_FALSE(file.ReadRecord(40, buffer, 0));
  // The failed lookups above leave the error text empty.
  EXPECT_STREQ(file.GetError().c_str(), "");
}

TEST(ResourceFile, EmptyContainerIsTheBareHeader)
{
  zvtest::TempDir dir;
  CResourceFile file(WriteContainer(dir, BareContainer()).c_str());
  EXPECT_TRUE(file.IsOpen()) << file.GetError().c_str();
  EXPECT_EQ(file.GetNextResourceId(), 1u);
  EXPECT_FALSE(file.HasRecord(1));
}

TEST(ResourceFile, DamagedFilesFailWithTheirError)
{
  const std::string good = MakeContainer({{1, "data"}, {3, "more"}});
  // Counting back from the end: 4 bytes for the count of table B, which is empty here, two entries
  // of 16 bytes, and 4 bytes for the count of table A. Entry i of table A therefore starts at toc
  // + 4 + 16 * i, with its identifier first.
  const std::size_t toc = good.size() - 4 - 4 - 2 * 16;
  std::string twice = good;
  twice.replace(toc + 4 + 16, 4, twice.substr(toc + 4, 4)); // identifier 1 twice in table A
  // Each case breaks one thing. The entry count 0x10000000 times 16 bytes is exactly 2 to the
  // power 32, which 32-bit arithmetic would turn into 0 and accept as fitting.
  const struct
  {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"short header", good.substr(0, 20), "KyDB: Error reading file header"},
      {"no table offset", good.substr(0, 26), "KyDB: Error reading file header"},
      {"other magic", "KYDA" + good.substr(4), "KyDB: Invalid file header"},
      {"magic without its zero", "KYDBX" + good.substr(5), "KyDB: Invalid file header"},
      {"version 8", WithU32(good, 8, 8), "KyDB: Invalid version"},
      {"empty container with a tail", BareContainer() + "x", "KyDB: Error reading TOC"},
      {"table offset past the end", WithU32(good, 24, 100000), "KyDB: Error reading TOC"},
      {"table cut short", good.substr(0, good.size() - 2), "KyDB: Error reading TOC"},
      {"more entries than fit", WithU32(good, toc, 0x10000000), "KyDB: Error reading TOC"},
      {"count of table B too large", WithU32(good, good.size() - 4, 3), "KyDB: Error reading TOC"},
      {"identifier twice", twice, "KyDB: Error reading TOC"},
      {"record past the end", WithU32(good, toc + 4 + 4, 5000), "KyDB: Error reading TOC"},
      {"record position past the end", WithU32(good, toc + 4 + 12, 0xFFFFFFF0u), "KyDB: Error reading TOC"},
  };
  for (const auto& c : cases)
  {
    zvtest::TempDir dir;
    CResourceFile file(WriteContainer(dir, c.bytes).c_str());
    EXPECT_FALSE(file.IsOpen()) << c.what;
    EXPECT_STREQ(file.GetError().c_str(), c.error) << c.what;
    EXPECT_FALSE(file.HasRecord(1)) << c.what;
    char byte = 0;
    // Even a read of zero bytes fails here, although it succeeds for a known record of an open
    // file.
    EXPECT_FALSE(file.ReadRecord(1, &byte, 0)) << c.what;
  }
}

TEST(ResourceFile, MagicIsComparedUpToItsZeroAndMissingFilesFail)
{
  zvtest::TempDir dir;
  std::string loose = MakeContainer({{1, "x"}});
  // The magic is four letters and a zero at position 4. Positions 5 to 7 lie behind that zero and
  // may hold anything.
  loose.replace(5, 3, "abc");
  CResourceFile file(WriteContainer(dir, loose).c_str());
  EXPECT_TRUE(file.IsOpen()) << file.GetError().c_str();

  const std::string missing = (dir / "missing.kydb").string();
  CResourceFile none(missing.c_str());
  EXPECT_FALSE(none.IsOpen());
  EXPECT_STREQ(none.GetError().c_str(), "KyDB: Error opening file");
  EXPECT_STREQ(none.GetFileName().c_str(), missing.c_str());
  uint32_t size = 5;
  EXPECT_FALSE(none.GetRecordSize(1, size));
  EXPECT_EQ(none.GetNextResourceId(), 1u);
}
