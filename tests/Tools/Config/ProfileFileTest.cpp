// The settings program's own reader and writer of the settings file, held
// against the rules of the game's reader: both read every key of the same
// files alike, and what one writes the other reads.
#include "Config/Profile/CProfileFile.h"
#include "Config/Profile/ModuleDirFilePath.h"
#include "Platform/Os/PrivateProfile.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// What the game reads: the value, or "<missing>".
std::string GameRead(const std::string& file, const char* section, const char* key)
{
  // Room for 511 characters and the closing zero, far more than the values used here.
  char value[512];
  GetPrivateProfileString(section, key, "<missing>", value, sizeof value, file.c_str());
  return value;
}

// Turns a failed Read into the same "<missing>" that GameRead gives, so one expected text serves
// both readers and an empty value stays distinct from an absent key.
std::string ConfigRead(const std::string& file, const char* section, const char* key)
{
  std::string value;
  return CProfileFile(file).Read(section, key, value) ? value : "<missing>";
}

// One file with the awkward forms together: both kinds of line end, blanks around names and
// values, a repeated key and a repeated section in other letter case, a key without an equals
// sign, and a section line without its closing bracket, which still opens a section.
const char* const kMixedFile = "; made by hand\r\n"
                               "[Zorvath]\r\n"
                               "Music = 0 \r\n"
                               "DefPlayer=\"  Quoted  \"\r\n"
                               "defplayer=second\r\n"
                               "Empty=\r\n"
                               "NoEquals\r\n"
                               ";Intro=0\r\n"
                               "  [Installation]  \n"
                               "interf=..\\Interf\n"
                               "[zorvath]\n"
                               "Late=1\n"
                               "[Other\n"
                               "Open=1\n";
}

TEST(ConfigProfileFile, ReadsEveryKeyAsTheGameDoes)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "Zorvath.ini").string();
  zvtest::WriteFile(file, kMixedFile);
  struct Case
  {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Zorvath", "Music", "0"},
      {"ZORVATH", "music", "0"},
      {"Zorvath", "DefPlayer", "  Quoted  "}, // first of equal keys, one pair of quotes gone
      {"Zorvath", "Empty", ""},
      {"Zorvath", "NoEquals", ""},
      {"Zorvath", "Intro", "<missing>"}, // a comment
      {"Zorvath", "Late", "<missing>"},  // only the first of equal sections counts
      {"Installation", "interf", "..\\Interf"},
      {"Other", "Open", "1"},
      {"Nowhere", "Music", "<missing>"},
  };
  // Each row is put to both readers, so a rule that changes in only one of them fails here and
  // names the section and key.
  for (const Case& c : cases)
  {
    EXPECT_EQ(ConfigRead(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(GameRead(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
  // A file that does not exist reads like one without the key.
  EXPECT_EQ(ConfigRead((dir / "none.ini").string(), "Zorvath", "Music"), "<missing>");
}

TEST(ConfigProfileFile, WritesKeysInPlaceAndKeepsEverythingElse)
{
  zvtest::TempDir dir;
  const std::string file = (dir / "Zorvath.ini").string();
  // The whole file is written anew with CR LF, so even untouched lines that ended in LF alone
  // change their ends. A replaced line takes the caller's spelling and loses its blanks, "MUSIC =
  // 0" becoming "Music=1", while the section line keeps its own spelling even when asked for as
  // "zorvath".
  struct Case
  {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"no file", "", "Zorvath", "Music", "1", "[Zorvath]\r\nMusic=1\r\n"},
      {"replaced in place, other lines kept",
       "; note\r\n[Zorvath]\r\nMUSIC = 0\r\nIntro=1\r\n\r\n[Installation]\r\ninterf=x\r\n", "Zorvath",
       "Music", "1", "; note\r\n[Zorvath]\r\nMusic=1\r\nIntro=1\r\n\r\n[Installation]\r\ninterf=x\r\n"},
      {"new key at the end of its section, before its blank lines",
       "[Zorvath]\r\nIntro=1\r\n\r\n\r\n[Installation]\r\ninterf=x\r\n", "zorvath", "Music", "0",
       "[Zorvath]\r\nIntro=1\r\nMusic=0\r\n\r\n\r\n[Installation]\r\ninterf=x\r\n"},
      {"new section after a blank line", "[Installation]\ninterf=x\n", "Zorvath", "DefPlayer", "Ilse",
       "[Installation]\r\ninterf=x\r\n\r\n[Zorvath]\r\nDefPlayer=Ilse\r\n"},
      {"first of equal keys", "[Zorvath]\r\nMusic=0\r\nmusic=0\r\n", "Zorvath", "Music", "1",
       "[Zorvath]\r\nMusic=1\r\nmusic=0\r\n"},
      {"empty value", "[Zorvath]\r\nDefPlayer=Ilse\r\n", "Zorvath", "DefPlayer", "",
       "[Zorvath]\r\nDefPlayer=\r\n"},
  };
  for (const Case& c : cases)
  {
    // The file of the case before has to go first: an empty "before" stands for no file at all,
    // not for an empty one. Removing a file that is not there is no error.
    std::filesystem::remove(file);
    if (!c.before.empty())
      zvtest::WriteFile(file, c.before);
    EXPECT_TRUE(CProfileFile(file).Write(c.section, c.key, c.value)) << c.name;
    // The bytes are compared first, then the value through the game's reader, which shows that the
    // layout is also one the game understands.
    EXPECT_EQ(zvtest::ReadFile(file), c.after) << c.name;
    EXPECT_EQ(GameRead(file, c.section, c.key), c.value) << c.name;
  }
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ConfigProfileFile, AFailedWriteLeavesTheFileAsItWas)
{
  zvtest::TempDir dir;
  // The folder of the file does not exist.
  EXPECT_FALSE(CProfileFile((dir / "gone" / "Zorvath.ini").string()).Write("Zorvath", "Music", "1"));
  // The failed write must not have made the folder on its way either.
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

TEST(ConfigProfileFile, TheFileLiesBesideTheProgram)
{
  // The program's name is cut off after the last slash, which is kept: "/config" gives
  // "/Zorvath.ini". A program path without a slash gives the bare file name.
  struct Case
  {
    const char* program;
    const char* expected;
  } cases[] = {
      {"/opt/zorvath/EXE/config", "/opt/zorvath/EXE/Zorvath.ini"},
      {"/config", "/Zorvath.ini"},
      {"config", "Zorvath.ini"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilePathBeside(c.program, "Zorvath.ini"), c.expected) << c.program;
  // Where the test program lies depends on the build, so only the file name and the existence of
  // its folder can be checked.
  const std::string own = ModuleDirFilePath("Zorvath.ini");
  EXPECT_EQ(std::filesystem::path(own).filename(), "Zorvath.ini");
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(own).parent_path()));
}
