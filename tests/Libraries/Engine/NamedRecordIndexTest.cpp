/*
 * Tests an index that opens the records of a container as files by name. Record 1 holds the 8-byte
 * header, record 2 a 32-bit count followed by entries of 260 bytes, and the data records start at
 * id 3. The fixture builds a valid set with MakeNamedFileRecords and patches bytes where a case
 * needs names the maker refuses. Each test writes the records to a temporary file, opens a
 * CNamedRecordIndex on it and reads through the returned handles, which the test has to close.
 */
#include "Base/Streams/LittleEndian.h"
#include "Content/Containers/KydbList.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/NamedRecordFormat.h"
#include "PictureFixtures.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace enginetest;

namespace
{
class NamedRecordIndexTest : public ::testing::Test
{
protected:
  // Records of a good index: "INTRO.SMK" and two names longer than 15
  // characters that agree in their first 15.
  std::vector<SContainerRecord> Records()
  {
    using namespace NamedRecordFormat;
    std::vector<SContainerRecord> records(2);
    std::string error;
    // A function that returns a value can use EXPECT but not ASSERT, because a failing ASSERT
    // returns without one.
    EXPECT_TRUE(MakeNamedFileRecords({{"intro.smk", 3}, {"A", 4}, {"B", 5}}, records[0], records[1], error))
        << error;
    std::vector<uint8_t>& index = records[1].data;
    // Names of 16 or more characters are refused by the maker, so "A" and "B" serve as
    // placeholders and are overwritten in the finished index.
    const char* longNames[] = {"A_LONG_NAME_OF_MORE", "A_LONG_NAME_OF_X"};
    for (int i = 0; i < 2; ++i)
    {
      // Entry 0 is "INTRO.SMK", so the long names go to entries 1 and 2, at offsets 4 + 260 = 264
      // and 4 + 520 = 524.
      std::memcpy(index.data() + 4 + (i + 1) * kEntrySize, longNames[i], std::strlen(longNames[i]));
    }
    records.push_back({3, "intro", {'i', 'n', 't', 'r', 'o', '!'}, 0});
    records.push_back({4, "first", {'f', 'i', 'r', 's', 't'}, 0});
    records.push_back({5, "second", {'s', 'e', 'c'}, 0});
    return records;
  }

  // Reads at most size bytes from the handle's current position. The string is cut to what was
  // really read, so a short read fails the comparison instead of being padded with zeros.
  static std::string ReadAll(OsFile file, std::size_t size)
  {
    std::string bytes(size, '\0');
    bytes.resize(OsReadFile(file, bytes.data(), size));
    return bytes;
  }

  zvtest::TempDir m_dir;
};
}

TEST_F(NamedRecordIndexTest, RecordsOpenAsFilesAtTheirData)
{
  const std::string path = WriteContainer(m_dir / "video.ff", Records());
  CNamedRecordIndex index(path.c_str());
  ASSERT_TRUE(index.IsOpen());
  EXPECT_STREQ(index.GetFileName().c_str(), path.c_str());
  uint32_t size = 0;
  // The index stores "INTRO.SMK". The requested name may be in any case, and the size is optional.
  OsFile first = index.OpenRecord("Intro.Smk", &size);
  OsFile second = index.OpenRecord("INTRO.SMK");
  ASSERT_NE(first, kInvalidOsFile);
  ASSERT_NE(second, kInvalidOsFile);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(ReadAll(first, 3), "int");
  // The first handle has already moved on by 3 bytes, yet the second still starts at the beginning
  // of the record.
  EXPECT_EQ(ReadAll(second, 6), "intro!") << "handles read independently";
  OsCloseFile(first);
  OsCloseFile(second);

  // Cut to 15 characters and put in upper case, this is "A_LONG_NAME_OF_", which matches both long
  // names.
  OsFile cut = index.OpenRecord("a_long_name_of_anything");
  ASSERT_NE(cut, kInvalidOsFile);
  EXPECT_EQ(ReadAll(cut, 5), "first") << "the first of two names equal in 15 characters wins";
  OsCloseFile(cut);
  EXPECT_EQ(index.OpenRecord("MISSING"), kInvalidOsFile);
}

TEST_F(NamedRecordIndexTest, DamagedIndexesAreNotOpen)
{
  using namespace NamedRecordFormat;
  struct Case
  {
    const char* what;
    void (*damage)(std::vector<SContainerRecord>&);
  };
  const Case cases[] = {
      {"record 1 of 9 bytes", [](auto& r) { RecordOf(r, 1).data.push_back(0); }},
      {"another magic", [](auto& r) { RecordOf(r, 1).data[0] = 'X'; }},
      {"version 1", [](auto& r) { PutLE32(RecordOf(r, 1).data.data() + 4, 1); }},
      {"no record 2", [](auto& r) { r.erase(r.begin() + 1); }},
      {"record 2 one byte long", [](auto& r) { RecordOf(r, 2).data.push_back(0); }},
      {"record 2 without its count", [](auto& r) { RecordOf(r, 2).data.resize(3); }},
      // 0x40000003 entries of 260 bytes wrap in 32 bits to the 3 entries
      // that are there.
      {"a count whose size wraps", [](auto& r) { PutLE32(RecordOf(r, 2).data.data(), 0x40000003u); }},
  };
  for (const Case& c : cases)
  {
    std::vector<SContainerRecord> records = Records();
    c.damage(records);
    const std::string path = WriteContainer(m_dir / "damaged.ff", records);
    CNamedRecordIndex index(path.c_str());
    EXPECT_FALSE(index.IsOpen()) << c.what;
    // A failed index reports no file name and opens nothing, whatever it had read before it
    // failed.
    EXPECT_STREQ(index.GetFileName().c_str(), "") << c.what;
    EXPECT_EQ(index.OpenRecord("INTRO.SMK"), kInvalidOsFile) << c.what;
  }
  CNamedRecordIndex missing((m_dir / "missing.ff").string().c_str());
  EXPECT_FALSE(missing.IsOpen());
}

TEST_F(NamedRecordIndexTest, StoredLowerCaseNamesAreNeverFound)
{
  std::vector<SContainerRecord> records = Records();
  // Offset 4 is the first character of the first name, right behind the count.
  RecordOf(records, 2).data[4] = 'i'; // "iNTRO.SMK"
  CNamedRecordIndex index(WriteContainer(m_dir / "lower.ff", records).c_str());
  ASSERT_TRUE(index.IsOpen());
  // The requested name is put in upper case before the search while the stored one is compared as
  // it is, so no spelling can match. The index still opens, because the case of stored names is
  // not checked.
  EXPECT_EQ(index.OpenRecord("iNTRO.SMK"), kInvalidOsFile);
  EXPECT_EQ(index.OpenRecord("intro.smk"), kInvalidOsFile);
}

TEST_F(NamedRecordIndexTest, PackerWritesNamedFilesFromAList)
{
  zvtest::WriteFile(m_dir / "clip.bin", "clip bytes");
  // Each line gives the name in the index and the file to store under it; a line starting with #
  // is skipped. The list names clip.bin without a directory, and the file lies beside the list.
  zvtest::WriteFile(m_dir / "list.txt", "# videos\nopening.smk clip.bin\n");
  const std::string out = (m_dir / "made.ff").string();
  const std::string command =
      zvtest::ToolPath("kydbpack").string() + " --files " + out + " " + (m_dir / "list.txt").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  CNamedRecordIndex index(out.c_str());
  ASSERT_TRUE(index.IsOpen());
  uint32_t size = 0;
  OsFile file = index.OpenRecord("OPENING.SMK", &size);
  ASSERT_NE(file, kInvalidOsFile);
  EXPECT_EQ(ReadAll(file, size), "clip bytes");
  OsCloseFile(file);

  std::vector<SContainerRecord> records(2);
  std::string error;
  // The maker refuses a name of 16 characters, a name with a space, and two names that differ only
  // in case, since they would be the same once in upper case.
  EXPECT_FALSE(MakeNamedFileRecords({{"SIXTEEN_CHARS_XX", 3}}, records[0], records[1], error));
  EXPECT_FALSE(MakeNamedFileRecords({{"A B", 3}}, records[0], records[1], error));
  EXPECT_FALSE(MakeNamedFileRecords({{"same", 3}, {"SAME", 4}}, records[0], records[1], error));
}

TEST_F(NamedRecordIndexTest, EveryNameOfALargeUnorderedIndexFindsTheFirstRecordListedUnderIt)
{
  // 200 names listed in a scrambled order, each twice: record 3 + i holds
  // the first listing of name i, record 203 + i the second (written under
  // another name, which the index then gets in place of it, as the packer
  // writes unique names only).
  constexpr uint32_t kNames = 200;
  std::vector<std::pair<std::string, uint32_t>> entries;
  // 73 and 200 share no factor, so i * 73 % 200 takes each value from 0 to 199 exactly once: 0,
  // 73, 146, 19 and so on.
  auto nameOf = [](uint32_t i) { return "CLIP" + std::to_string((i * 73) % kNames) + ".SMK"; };
  for (uint32_t i = 0; i < kNames; ++i)
    entries.emplace_back(nameOf(i), 3 + i);
  // The second listing runs backwards from i = 199 down to 0. The test before the decrement lets
  // the unsigned counter stop at 0 without wrapping.
  for (uint32_t i = kNames; i-- > 0;)
    entries.emplace_back("X" + std::to_string(i), 3 + kNames + i);
  std::vector<SContainerRecord> records(2);
  std::string error;
  ASSERT_TRUE(MakeNamedFileRecords(entries, records[0], records[1], error)) << error;
  for (uint32_t k = kNames; k < 2 * kNames; ++k)
  {
    uint8_t* name = records[1].data.data() + 4 + k * NamedRecordFormat::kEntrySize;
    // Undoes the backward order: entry 200 gets the name of i = 199 and entry 399 that of i = 0,
    // in line with the record ids given above.
    const std::string duplicate = nameOf(2 * kNames - 1 - k);
    // Clearing 16 bytes first removes the placeholder and leaves zeros behind the new name, which
    // has at most 11 characters.
    std::memset(name, 0, 16);
    std::memcpy(name, duplicate.data(), duplicate.size());
  }
  for (uint32_t id = 3; id < 3 + 2 * kNames; ++id)
  {
    // Each record holds its own id as text, so the bytes read back tell which record was opened.
    const std::string text = std::to_string(id);
    records.push_back({id, "clip", std::vector<uint8_t>(text.begin(), text.end()), 0});
  }
  CNamedRecordIndex index(WriteContainer(m_dir / "clips.ff", records).c_str());
  ASSERT_TRUE(index.IsOpen());
  for (uint32_t i = 0; i < kNames; ++i)
  {
    uint32_t size = 0;
    OsFile file = index.OpenRecord(nameOf(i).c_str(), &size);
    ASSERT_NE(file, kInvalidOsFile) << nameOf(i);
    // The result must be 3 + i from the first listing, never 203 + i from the second, even though
    // a search in sorted names could land on either.
    EXPECT_EQ(ReadAll(file, size), std::to_string(3 + i)) << nameOf(i);
    OsCloseFile(file);
  }
  // The numbers end at 199, so this name is just past the last one.
  EXPECT_EQ(index.OpenRecord("CLIP200.SMK"), kInvalidOsFile);
}
