/*
 * Packs small files into containers and reads them back through the engine's own readers,
 * CResourceFile by identifier and CWdbIndex by name. Some tests run the kydbpack tool, which
 * covers its options and exit codes; others call BuildKydbContainer directly, because they need
 * the error text. Each test gets a fresh fixture with its own folder, so a container found there
 * was made by that test.
 */
#include "Base/Files/CResourceFile.h"
#include "Base/Files/CWdbIndex.h"
#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Content/Containers/KydbList.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Holds the sample files, the list and the container in one temporary folder; lists name the files
// without a folder. The sample bytes are also kept in memory for comparing with what is read back.
class KydbPackTest : public ::testing::Test
{
protected:
  KydbPackTest()
  {
    // The numbers repeat after 97 records, so this text packs very well.
    for (int i = 0; i < 5000; ++i)
    {
      m_text += "record " + std::to_string(i % 97) + " of the sample; ";
    }
    for (int i = 0; i < 3000; ++i)
    {
      // The product wraps in unsigned arithmetic and the cast keeps bits 13 to 20, giving
      // scattered bytes that are the same on every run.
      m_noise += static_cast<char>((i * 2654435761u) >> 13);
    }
    File("text.bin", m_text);
    File("noise.bin", m_noise);
    File("empty.bin", "");
    File("image.bin", std::string(16, 'H') + m_text);
  }

  void File(const std::string& name, const std::string& bytes) { zvtest::WriteFile(m_dir / name, bytes); }
  // Every call overwrites the same list.txt, so a list must be used before the next one is
  // written.
  std::string List(const std::string& text)
  {
    File("list.txt", text);
    return (m_dir / "list.txt").string();
  }
  std::string Out() const { return (m_dir / "out.kydb").string(); }

  int Run(const std::string& arguments)
  {
    // This is the status of std::system, not the exit code: compare it with 0 or take it apart
    // with WEXITSTATUS. Error output is dropped here.
    return std::system((zvtest::ToolPath("kydbpack").string() + " " + arguments + " 2>/dev/null").c_str());
  }

  // Failures come back as marker texts, so a comparison shows what went wrong, and a missing
  // record differs from an empty one, which reads as "".
  static std::string Read(CResourceFile& file, uint32_t id)
  {
    uint32_t size = 0;
    if (!file.GetRecordSize(id, size))
    {
      return "<missing>";
    }
    std::string bytes(size, '\0');
    return file.ReadRecord(id, bytes.data(), size) ? bytes : "<unreadable>";
  }

  // The packed bytes from offset `from` on, unpacked.
  static std::string Unpack(const std::string& packed, std::size_t from = 0)
  {
    if (packed.size() < from + 4)
    {
      return "<short>";
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(packed.data()) + from;
    // Packed data begins with its unpacked size in four little-endian bytes. They are read here
    // only to size the buffer; the source stream still starts at them, not after them.
    uint32_t size = GetLE32(bytes);
    std::string data(size, '\0');
    CStreamBits source(bytes, static_cast<int>(packed.size() - from), false);
    CStreamBits destination(data.data(), static_cast<int>(size));
    return DecompressStream(source, destination) ? data : "<bad stream>";
  }

  zvtest::TempDir m_dir;
  std::string m_text;
  std::string m_noise;
};
}

TEST_F(KydbPackTest, RecordsReadBackByIdentifierStoredAndPacked)
{
  // Besides the options, the list mixes what the reader of lists must accept: a comment, an empty
  // line, a Windows line end, a hexadecimal identifier, leading blanks, a tab and identifiers out
  // of order.
  const std::string list = List("# sample container\n"
                                "10 text.bin\n"
                                "\n"
                                "3 noise.bin pack\r\n"
                                "0x20 empty.bin\n"
                                "  7\timage.bin pack@16\n"
                                "8 text.bin pack\n");
  ASSERT_EQ(Run(Out() + " " + list), 0);
  CResourceFile file(Out().c_str());
  ASSERT_TRUE(file.IsOpen()) << file.GetError().c_str();
  // The next identifier follows the highest one, 0x20 = 32, whatever the order or number of
  // records.
  EXPECT_EQ(file.GetNextResourceId(), 33u);
  EXPECT_EQ(Read(file, 10), m_text);
  EXPECT_EQ(Read(file, 32), "");
  EXPECT_EQ(Unpack(Read(file, 3)), m_noise);
  const std::string image = Read(file, 7);
  // With pack@16 the first 16 bytes stay as they are and the packed data, with its own size,
  // starts right after them.
  EXPECT_EQ(image.substr(0, 16), std::string(16, 'H'));
  EXPECT_EQ(Unpack(image, 16), m_text);
  const std::string packed = Read(file, 8);
  EXPECT_EQ(Unpack(packed), m_text);
  EXPECT_LT(packed.size(), m_text.size() / 4);

  // --pack packs every record but those marked "store".
  ASSERT_EQ(Run("--pack " + Out() + " " + List("1 text.bin\n2 noise.bin store\n")), 0);
  CResourceFile all(Out().c_str());
  ASSERT_TRUE(all.IsOpen());
  EXPECT_EQ(Unpack(Read(all, 1)), m_text);
  EXPECT_EQ(Read(all, 2), m_noise);
}

TEST_F(KydbPackTest, NamedContainersReadBackByName)
{
  File("boom.wav", "RIFF boom");
  const std::string list = List("BOOM boom.wav\nRAIN_2 text.bin pack\nSILENCE empty.bin\n");
  ASSERT_EQ(Run("--names " + Out() + " " + list), 0);
  CWdbIndex wdb(Out().c_str());
  ASSERT_TRUE(wdb.IsOpen());
  auto read = [&](const char* name)
  {
    std::string bytes(static_cast<std::size_t>(wdb.GetRecordSize(name)), '\0');
    return wdb.ReadRecord(name, bytes.data()) ? bytes : "<unreadable>";
  };
  // The list has BOOM and RAIN_2 in capitals; looking up "boom" and "Rain_2" shows that case does
  // not matter when reading.
  EXPECT_EQ(read("boom"), "RIFF boom");
  EXPECT_EQ(Unpack(read("Rain_2")), m_text);
  EXPECT_EQ(wdb.GetRecordSize("SILENCE"), 0);
  EXPECT_FALSE(wdb.HasName("THUNDER"));
  CResourceFile file(Out().c_str());
  EXPECT_EQ(Read(file, 2), "RIFF boom"); // named records from identifier 2 on, in list order
  // Three names take the identifiers 2, 3 and 4, so 5 is next.
  EXPECT_EQ(file.GetNextResourceId(), 5u);
}

TEST_F(KydbPackTest, EmptyListMakesTheBareContainer)
{
  std::string error;
  ASSERT_TRUE(BuildKydbContainer(Out(), List("# nothing yet\n"), {}, error)) << error;
  EXPECT_EQ(std::filesystem::file_size(Out()), 28u);
  CResourceFile file(Out().c_str());
  EXPECT_TRUE(file.IsOpen()) << file.GetError().c_str();
  EXPECT_EQ(file.GetNextResourceId(), 1u);
}

TEST_F(KydbPackTest, BadListsFailWithTheirLineAndLeaveNoContainer)
{
  // Faults within a line carry its number; identifier 0, repeated keys and unfit names are
  // reported with the list's path alone. 0x1FFFFFFFF needs 33 bits and does not fit an identifier.
  // Small letters are refused in a list's names, though lookups accept them, and so is the
  // nine-character LONGNAME9.
  const struct
  {
    const char* list;
    bool names;
    const char* error; // after the list's path
  } cases[] = {
      {"1 text.bin\n5\n", false, ":2: a line needs a key and a file"},
      {"1 text.bin squeeze\n", false, ":1: unknown option \"squeeze\""},
      {"1 text.bin pack extra\n", false, ":1: unknown option \"extra\""},
      {"1 text.bin pack@x\n", false, ":1: unknown option \"pack@x\""},
      {"12x text.bin\n", false, ":1: \"12x\" is no record identifier"},
      {"0x1FFFFFFFF text.bin\n", false, ":1: \"0x1FFFFFFFF\" is no record identifier"},
      {"1 missing.bin\n", false, ":1: "},
      {"1 empty.bin pack@4\n", false, ":1: the file has fewer than 4 bytes"},
      {"0 text.bin\n", false, ": record identifier 0 is not allowed"},
      {"4 text.bin\n4 noise.bin\n", false, ": record identifier 4 is given twice"},
      {"boom text.bin\n", true, ": \"boom\" is no index name"},
      {"LONGNAME9 text.bin\n", true, ": \"LONGNAME9\" is no index name"},
      {"RAIN text.bin\nRAIN noise.bin\n", true, ": the name \"RAIN\" is given twice"},
  };
  for (const auto& c : cases)
  {
    const std::string list = List(c.list);
    SKydbOptions options;
    options.names = c.names;
    std::string error;
    EXPECT_FALSE(BuildKydbContainer(Out(), list, options, error)) << c.list;
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest open, as for the missing file.
    EXPECT_EQ(error.rfind(list + c.error, 0), 0u) << c.list << " -> " << error;
    EXPECT_FALSE(std::filesystem::exists(Out())) << c.list;
  }
  std::string error;
  EXPECT_FALSE(BuildKydbContainer(Out(), (m_dir / "none.txt").string(), {}, error));
  EXPECT_NE(error.find("cannot read the list"), std::string::npos);

  // The tool exits with 1 when the list is bad and with 2 when the command line is: here the list
  // argument is absent, then an option is unknown.
  EXPECT_EQ(WEXITSTATUS(Run(Out() + " " + List("1\n"))), 1);
  EXPECT_EQ(WEXITSTATUS(Run(Out())), 2);
  EXPECT_EQ(WEXITSTATUS(Run("--squeeze " + Out() + " " + List("1 text.bin\n"))), 2);
  EXPECT_FALSE(std::filesystem::exists(Out()));
}
