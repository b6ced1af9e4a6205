// The game's version as the settings window finds it in the game's file.
#include "Config/Version/GameVersion.h"
#include "Base/Files/CVersionInfo.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The version is the text between the mark and the next zero byte, cut to 63 characters. A mark
// whose text is empty, unended or holds control bytes does not count, and the search goes on to
// the next one; with no good mark, or no readable file, the answer is "Unknown".
TEST(ConfigGameVersion, FindsTheMarkedTextOrAnswersUnknown)
{
  zvtest::TempDir dir;
  const std::string mark = "@(#)FileVersion:";
  const std::string filler(3 << 20, 'x');
  // The lengths given to std::string keep the zero bytes inside the literals. In the chunk case
  // the 16-byte mark starts 5 bytes before the 1 MiB point, so 5 of its bytes lie before that
  // point and 11 after it.
  struct Case
  {
    const char* name;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"marked",
       std::string("\x7f"
                   "ELF\0\0",
                   6) +
           mark + std::string("2.4.1\0tail", 10),
       "2.4.1"},
      {"the first good mark", mark + std::string("\x01\0", 2) + mark + std::string("1.0\0", 4) + mark + "2.0",
       "1.0"},
      {"across the reading chunks", filler.substr(0, (1 << 20) - 5) + mark + std::string("0.9.3\0", 6),
       "0.9.3"},
      {"far into the file", filler + mark + std::string("7\0", 2), "7"},
      {"cut to 63", mark + std::string(80, '9') + std::string(1, '\0'), std::string(63, '9')},
      {"no mark", filler.substr(0, 1000), "Unknown"},
      {"an empty text", mark + std::string("\0", 1), "Unknown"},
      {"a text without its end", mark + "1.2", "Unknown"},
      {"a text of other bytes", mark + std::string("1.\n2\0", 5), "Unknown"},
      {"an empty file", "", "Unknown"},
  };
  for (const Case& c : cases)
  {
    zvtest::WriteFile(dir / "zorvath", c.bytes);
    EXPECT_EQ(GameVersion::Read((dir / "zorvath").string()), c.expected) << c.name;
  }
  EXPECT_EQ(GameVersion::Read((dir / "missing").string()), "Unknown");
  EXPECT_EQ(GameVersion::Read(dir.Path().string()), "Unknown"); // a folder
}

// The built game carries the version its own version information reports.
TEST(ConfigGameVersion, TheBuiltGameCarriesItsVersion)
{
  const std::filesystem::path game = zvtest::RootDir() / "EXE" / "zorvath";
  if (!std::filesystem::exists(game))
    GTEST_SKIP() << "the game is not built";
  CVersionInfo own;
  // The first argument is this test program's own path, so the game is compared with the version
  // built into the test.
  ASSERT_TRUE(own.Load(testing::internal::GetArgvs()[0].c_str()));
  const std::string expected = own.GetString(CVersionInfo::FileVersion).c_str();
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(GameVersion::Read(game.string()), expected);
}
