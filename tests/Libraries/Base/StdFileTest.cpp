/*
 * Checks file access through one front class and its two implementations, one working on an open
 * handle and one holding the whole file in memory, and then the version data the program carries.
 * Tests write a small file into a temporary directory, open it and compare counts, bytes and
 * positions. The two implementations differ on purpose in how they count and end lines, so callers
 * cannot swap one for the other blindly. Every path depends on Open having succeeded; before that,
 * calls must answer harmless values.
 */
#include "Base/Files/CStdFile.h"
#include "Base/Files/CStdFileBuffer.h"
#include "Base/Files/CStdFileHandle.h"
#include "Base/Files/CVersionInfo.h"
#include "Platform/Os/FileHandles.h"
#include "Platform/Os/ProgramPath.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(StdFile, WriteTextMakesEveryLineEndCrLf)
{
  // CR, LF, CR LF and LF CR each count as one line end. The returned count is of bytes written,
  // not given: "a\rb" has 3 characters and answers 4.
  zvtest::TempDir dir;
  const struct
  {
    const char* text;
    const char* written;
  } cases[] = {
      {"a\rb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"a\nb\n", "a\r\nb\r\n"}, {"a\n\rb", "a\r\nb"}, {"", ""}};
  for (const auto& c : cases)
  {
    const auto path = dir / "text.txt";
    CStdFile file;
    // All cases share one path, so CREATE_ALWAYS must drop the text of the case before.
    ASSERT_TRUE(file.Open(path.string().c_str(), false, false, CREATE_ALWAYS));
    EXPECT_EQ(file.WriteText(c.text), std::strlen(c.written));
    file.Close();
    EXPECT_EQ(zvtest::ReadFile(path), c.written) << c.text;
  }
}

TEST(StdFile, ReadLineThroughHandleAndBuffer)
{
  zvtest::TempDir dir;
  const auto path = (dir / "lines.txt").string();
  zvtest::WriteFile(path, "abcde\r\nxy\x1Az\n");

  // Through a handle: a full buffer loses the byte after it; 26 ends a line.
  CStdFileHandle handle;
  ASSERT_TRUE(handle.Open(path.c_str(), true, OPEN_EXISTING));
  char line[8];
  // The fill makes an unwritten byte visible: the '#' in line[3] proves that nothing was stored
  // past the limit of 3.
  std::memset(line, '#', sizeof line);
  // Three bytes are stored and the "d" is consumed as well, hence 4. The next call therefore
  // starts at "e".
  EXPECT_EQ(handle.ReadLine(line, 3), 4);
  EXPECT_EQ(std::string(line, 4), "abc#"); // no terminating zero
  EXPECT_EQ(handle.ReadLine(line, 8), 3);  // "e", CR, LF
  EXPECT_STREQ(line, "e");
  EXPECT_EQ(handle.ReadLine(line, 8), 3);
  EXPECT_STREQ(line, "xy");
  EXPECT_EQ(handle.ReadLine(line, 8), 2);
  EXPECT_STREQ(line, "z");
  EXPECT_EQ(handle.ReadLine(line, 8), 0);
  EXPECT_TRUE(handle.IsEof());

  // Whole in memory: answers the bytes stored; 26 is an ordinary byte.
  CStdFile whole;
  ASSERT_TRUE(whole.Open(path.c_str(), true, true));
  // The line end is consumed but not counted, so "abcde" answers 5 where the handle would count CR
  // and LF too.
  EXPECT_EQ(whole.ReadLine(line, 8), 5);
  EXPECT_STREQ(line, "abcde");
  EXPECT_EQ(whole.ReadLine(line, 8), 4);
  EXPECT_STREQ(line, "xy\x1Az");
  EXPECT_TRUE(whole.IsEof());
  EXPECT_FALSE(whole.Open(path.c_str(), true, true)); // open already
}

TEST(StdFile, EmptyFilesAndMissingFiles)
{
  zvtest::TempDir dir;
  const auto empty = (dir / "empty.bin").string();
  zvtest::WriteFile(empty, "");
  CStdFile asBuffer, asHandle, missing;
  // An empty file cannot be opened in memory, but it can through a handle, which is then at its
  // end at once.
  EXPECT_FALSE(asBuffer.Open(empty.c_str(), true, true));
  EXPECT_TRUE(asHandle.Open(empty.c_str(), true, false));
  EXPECT_TRUE(asHandle.IsEof());
  EXPECT_FALSE(missing.Open((dir / "none.bin").string().c_str(), true, false));
  char byte;
  EXPECT_EQ(missing.Read(&byte, 1), 0u); // a closed file answers 0
  EXPECT_EQ(missing.ReadLine(&byte, 1), 0);

  // Closed implementations answer 0 or false to everything.
  CStdFileHandle closedHandle;
  CStdFileBuffer closedBuffer;
  for (IStdFileImpl* closed :
       {static_cast<IStdFileImpl*>(&closedHandle), static_cast<IStdFileImpl*>(&closedBuffer)})
  {
    EXPECT_FALSE(closed->IsOpen());
    EXPECT_EQ(closed->Seek(5, 0), 0);
    EXPECT_EQ(closed->Tell(), 0);
    EXPECT_EQ(closed->GetSize(), 0);
    EXPECT_EQ(closed->Write("x", 1), 0u);
    EXPECT_EQ(closed->WriteText("x"), 0u);
  }
  EXPECT_EQ(closedBuffer.GetHandle(), 0);
  EXPECT_FALSE(closedHandle.IsEof());
  EXPECT_EQ(closedHandle.Read(&byte, 1), 0u);
  EXPECT_EQ(closedHandle.ReadLine(&byte, 1), 0);

  CStdFileBuffer buffer;
  const auto data = (dir / "data.bin").string();
  zvtest::WriteFile(data, "0123456789");
  ASSERT_TRUE(buffer.Open(data.c_str()));
  // Origin 2 counts from the end and 1 from the current position: 10 - 3 = 7, then 107 is cut to
  // 10, and 10 - 100 is cut to 0.
  EXPECT_EQ(buffer.Seek(-3, 2), 7);
  EXPECT_EQ(buffer.Seek(100, 1), 10); // clamped to the end
  EXPECT_EQ(buffer.Seek(-100, 1), 0);
  char four[4];
  EXPECT_EQ(buffer.Read(four, 4), 4u);
  EXPECT_EQ(std::string(four, 4), "0123");
}

TEST(VersionInfo, TheProgramCarriesItsVersion)
{
  char program[4096];
  ASSERT_TRUE(GetProgramPath(program, sizeof program));
  const std::string name = std::filesystem::path(program).filename().string();

  CVersionInfo info;
  EXPECT_FALSE(info.Load(nullptr));
  EXPECT_FALSE(info.Load(""));
  EXPECT_FALSE(info.Load("NotLoaded.dll"));
  EXPECT_TRUE(info.GetString(CVersionInfo::FileVersion).IsEmpty());

  // Load must find the running program by file name whatever the case and with ".EXE" added.
  std::string upper = name + ".EXE";
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(info.Load(upper.c_str()));
  EXPECT_EQ(info.GetFixedInfo().signature, 0xFEEF04BDu);
  // The high word holds the major number and the low word the minor one, so 0x00000001 is 0.1, in
  // step with the text "0.1.0".
  EXPECT_EQ(info.GetFixedInfo().fileVersionMS, 0x00000001u);
  EXPECT_STREQ(info.GetString(CVersionInfo::FileVersion).c_str(), "0.1.0");
  EXPECT_STREQ(info.GetString(CVersionInfo::ProductName).c_str(), "Zorvath");
  EXPECT_STREQ(info.GetString(CVersionInfo::OriginalFilename).c_str(), name.c_str());
}
