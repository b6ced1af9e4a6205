/*
 * Checks the log file class, which writes only if its file is already there, and a few file
 * helpers. Opening empties the file, and each line reaches the disk at once, so the tests can read
 * it back while the log is still open. Several threads may share one log without mixing their
 * lines. The helper tests cover existence, length, closing and the program's folder.
 */
#include "Base/CLogFile.h"
#include "Base/Files/FileHelpers.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

TEST(LogFile, SilentWithoutAFile)
{
  zvtest::TempDir dir;
  std::string path = (dir / "Zorvath.log").string();
  {
    CLogFile log(path.c_str());
    EXPECT_FALSE(log.IsWriting());
    log.WriteLine("nothing");
  }
  EXPECT_FALSE(std::filesystem::exists(path));

  // A folder of that name is no log file: it stays silent and untouched.
  std::filesystem::create_directory(path);
  // Opening a log lifts write protection from a file, so this makes sure that a folder's
  // permissions are left alone.
  auto before = std::filesystem::status(path).permissions();
  {
    CLogFile log(path.c_str());
    EXPECT_FALSE(log.IsWriting());
  }
  EXPECT_EQ(std::filesystem::status(path).permissions(), before);
}

TEST(LogFile, ExistingFileStartsAfreshAndEachLineIsFlushed)
{
  zvtest::TempDir dir;
  std::string path = (dir / "Zorvath.log").string();
  zvtest::WriteFile(path, "old contents\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read); // made writable again
  CLogFile log(path.c_str());
  ASSERT_TRUE(log.IsWriting());
  EXPECT_EQ(zvtest::ReadFile(path), "");
  log.WriteLine("first");
  EXPECT_EQ(zvtest::ReadFile(path), "first\n");
  log.WriteLine("second\n");
  log.WriteLine(nullptr);
  // A line end is added even to text that has one, so "second\n" leaves an empty line, and a null
  // text writes just the line end.
  EXPECT_EQ(zvtest::ReadFile(path), "first\nsecond\n\n\n");

  CLogFile otherCase((dir.Path().string() + "/ZORVATH.LOG").c_str()); // the same file on disk
  otherCase.WriteLine("again");
  // The second log emptied the file on opening, so the earlier lines are gone.
  EXPECT_EQ(zvtest::ReadFile(path), "again\n");
}

TEST(LogFile, LinesFromThreadsNeverInterleave)
{
  zvtest::TempDir dir;
  std::string path = (dir / "AiLog.log").string();
  // Without an existing file the log would stay silent and no lines would be counted.
  zvtest::WriteFile(path, "");
  {
    CLogFile log(path.c_str());
    std::vector<std::thread> threads;
    for (char c : {'a', 'b', 'c'})
    {
      // The letter is captured by value because c changes with each pass; the log is shared by
      // reference and outlives the threads, which are joined below.
      threads.emplace_back(
          [&log, c]
          {
            std::string line(200, c);
            for (int i = 0; i < 200; ++i)
            {
              log.WriteLine(line.c_str());
            }
          });
    }
    for (auto& thread : threads)
    {
      thread.join();
    }
  }
  std::istringstream lines(zvtest::ReadFile(path));
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
  {
    ASSERT_EQ(line.size(), 200u);
    // A line made of one letter throughout came from a single thread.
    EXPECT_EQ(line.find_first_not_of(line[0]), std::string::npos);
    ++count;
  }
  EXPECT_EQ(count, 600);
}

TEST(FileHelpers, ExistsLengthAndProgramDir)
{
  zvtest::TempDir dir;
  std::string path = (dir / "data.bin").string();
  EXPECT_FALSE(FileExists(path.c_str()));
  EXPECT_FALSE(FileExists(nullptr));
  EXPECT_FALSE(FileExists(dir.Path().string().c_str())); // a folder is no file
  zvtest::WriteFile(path, "12345");
  EXPECT_TRUE(FileExists(path.c_str()));
  EXPECT_TRUE(FileExists((dir.Path().string() + "\\DATA.BIN").c_str())); // through the path resolver

  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // Moves off the start, so that a length check that rewound the file would be noticed.
  std::fgetc(file);
  EXPECT_EQ(GetFileLength(file), 5);
  EXPECT_EQ(std::ftell(file), 1); // the position is kept
  EXPECT_EQ(GetFileLength(nullptr), 0);
  CloseCFile(file);
  EXPECT_EQ(file, nullptr);
  // The first call set the pointer to null, so this one has to accept null.
  CloseCFile(file);

  char folder[4096];
  ASSERT_TRUE(GetProgramDir(folder, sizeof(folder)));
  std::string text(folder);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(text));
  char tooSmall[4096];
  EXPECT_FALSE(GetProgramDir(tooSmall, text.size())); // no room for the zero
  // On failure the buffer holds an empty text, not a cut-off path.
  EXPECT_EQ(tooSmall[0], 0);
  EXPECT_TRUE(GetProgramDir(tooSmall, text.size() + 1));
  EXPECT_FALSE(GetProgramDir(nullptr));
}
