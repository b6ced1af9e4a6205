/*
 * Checks reading and writing of INI files through the Windows-style profile calls, each test in a
 * temporary folder of its own. Reads are compared with what arrives in a caller's buffer. Writes
 * are compared with the whole text of the file, so the order of keys, blank lines and line ends
 * count as well.
 */
#include "Platform/Os/PrivateProfile.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// Fills the buffer with 'x' and keeps the n characters reported, so a count that is too large
// shows up in the result. Zeros inside a list survive, because substr goes by count.
std::string Get(const char* section, const char* key, const char* def, const std::string& file,
                std::uint32_t size = 64)
{
  std::string buffer(size, 'x');
  const std::uint32_t n = GetPrivateProfileString(section, key, def, buffer.data(), size, file.c_str());
  return buffer.substr(0, n);
}
}

TEST(PrivateProfile, ReadsValuesByTheUsualRules)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "Game.ini").string();
  zvtest::WriteFile(file,
                    "; comment\r\n[Zorvath]\r\nSpeed = 3 \r\nName=\"Quoted  \"\r\nname=second\r\nEmpty=\r\n"
                    "[Other]\nSpeed=9\n[zorvath]\nLate=1\n");
  // Blanks around a value are dropped, but quotes keep those inside them, and the first of two
  // equal keys wins. An empty value is returned as empty, not replaced by the default, and a
  // default loses its trailing blanks.
  struct Case
  {
    const char* section;
    const char* key;
    const char* def;
    std::string expected;
  } cases[] = {
      {"Zorvath", "Speed", "d", "3"},       {"ZORVATH", "speed", "d", "3"},
      {"Zorvath", "Name", "d", "Quoted  "}, {"Zorvath", "Empty", "d", ""},
      {"Zorvath", "Missing", "d  ", "d"},   {"Other", "Speed", "", "9"},
      {"Zorvath", "Late", "none", "none"}, // only the first of equal sections counts
      {"Nowhere", "Speed", nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get(c.section, c.key, c.def, file), c.expected) << c.section << "/" << c.key;

  EXPECT_EQ(GetPrivateProfileInt("Zorvath", "Speed", 7, file.c_str()), 3);
  // An empty value gives the default, 7, while text that does not begin with a number gives 0, as
  // Name does next.
  EXPECT_EQ(GetPrivateProfileInt("Zorvath", "Empty", 7, file.c_str()), 7);
  EXPECT_EQ(GetPrivateProfileInt("Zorvath", "Name", 7, file.c_str()), 0);
  EXPECT_EQ(GetPrivateProfileInt("Zorvath", "Missing", -2, file.c_str()), -2);

  // A value cut to the buffer, and lists of sections and keys.
  char small[4];
  // Four bytes leave room for three characters and the terminating zero, which the count leaves
  // out.
  EXPECT_EQ(GetPrivateProfileString("Zorvath", "Name", "", small, sizeof small, file.c_str()), 3u);
  EXPECT_STREQ(small, "Quo");
  // A null section asks for the section names, each ended by a zero: 8 + 6 + 8 = 22 characters.
  // The length is passed because the literal holds zeros itself.
  EXPECT_EQ(Get(nullptr, nullptr, "", file), std::string("Zorvath\0Other\0zorvath\0", 22));
  EXPECT_EQ(Get("Other", nullptr, "", file), std::string("Speed\0", 6));
  // A list cut short reports the size less two, here 8 of 10: the name Zorvath and its zero.
  EXPECT_EQ(Get(nullptr, nullptr, "", file, 10), std::string("Zorvath\0O", 8));
}

TEST(PrivateProfile, WritesKeysSectionsAndRemovals)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "New.ini").string();
  EXPECT_TRUE(WritePrivateProfileString("Zorvath", "Speed", "3", file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Zorvath", "Lang", "ENG", file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Installation", "Path", "C:\\Game", file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("ZORVATH", "speed", "4", file.c_str()));
  // The last write matched section and key in another case: the key's line was replaced in place
  // with the new spelling, while the section kept its old one.
  EXPECT_EQ(zvtest::ReadFile(file),
            "[Zorvath]\r\nspeed=4\r\nLang=ENG\r\n\r\n[Installation]\r\nPath=C:\\Game\r\n");

  // A null value removes one key, and a null key removes the whole section; the blank line before
  // that section stays.
  EXPECT_TRUE(WritePrivateProfileString("Zorvath", "Lang", nullptr, file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Installation", nullptr, nullptr, file.c_str()));
  EXPECT_EQ(zvtest::ReadFile(file), "[Zorvath]\r\nspeed=4\r\n\r\n");
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "Key", "v", file.c_str()));

  // A key added to an existing section goes after its last key, before blanks.
  zvtest::WriteFile(file, "[A]\nx=1\n\n[B]\ny=2\n");
  EXPECT_TRUE(WritePrivateProfileString("A", "z", "3", file.c_str()));
  // Bare line feeds become carriage return and line feed throughout, even in section B, which the
  // write did not touch.
  EXPECT_EQ(zvtest::ReadFile(file), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST(PrivateProfile, AWriteReplacesTheFileWholeOrNotAtAll)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "Game.ini").string();
  zvtest::WriteFile(file, "[Zorvath]\r\nSpeed=1\r\n");
  EXPECT_TRUE(WritePrivateProfileString("Zorvath", "Speed", "2", file.c_str()));
  EXPECT_EQ(zvtest::ReadFile(file), "[Zorvath]\r\nSpeed=2\r\n");
  EXPECT_FALSE(std::filesystem::exists(file + ".new"));

  // The file's folder cannot take the new text (it is a file itself): the
  // write fails and nothing is created.
  const std::string blocked = (dir / "Game.ini" / "Inner.ini").string();
  EXPECT_FALSE(WritePrivateProfileString("Zorvath", "Speed", "3", blocked.c_str()));
  EXPECT_EQ(zvtest::ReadFile(file), "[Zorvath]\r\nSpeed=2\r\n");
}
