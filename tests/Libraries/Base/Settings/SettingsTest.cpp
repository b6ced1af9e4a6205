/*
 * Writes small settings files, lets CKelSettings read them, and checks both the values in memory
 * and the text in the file. SettingsText composes a file and SettingsFile stores it in its own
 * temporary folder, reads it into a settings object and looks keys up again without going through
 * that object. The tests follow the life of a setting: defaults, folders, limits, failures on
 * required keys, writing back and reading on a later start. The last test covers the path helpers
 * that find the installation folder and the settings file.
 */
#include "Base/Settings/CKelSettings.h"
#include "Base/Settings/SettingsPaths.h"
#include "Platform/Os/PrivateProfile.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
// This text opens a section of its own, so lines for the Zorvath section have to come before it.
const char* const kFolders = "[Installation]\n"
                             "interf=I\nimgs1=1\nimgs2=2\nscenarios=S\nglobals=G\nvideo=V\n"
                             "sounds1=S1\nsounds2=S2\nmusic=M\ncampaign=C\nimgdata=D\nexports=E\n"
                             "savegame=SG\nbriefing=B\nScenData=SD\n";

// A settings file of the given option lines, the required keys and every
// folder.
std::string SettingsText(const std::string& options, bool required = true)
{
  return "[Zorvath]\n" + options + (required ? "DefPlayer=Anwe\nLanguage=1\n" : "") + kFolders;
}

// dir is declared before path because members are initialised in that order and path is built from
// dir. The folder belongs to this object, so the object must live as long as its file is needed.
struct SettingsFile
{
  zvtest::TempDir dir;
  std::string path = (dir / "Zorvath.ini").string();

  // Replaces the whole file before reading it, so calling this again throws away what the setters
  // have written. The folder is passed with a closing slash and is the base for relative folders.
  bool Read(CKelSettings& settings, const std::string& text)
  {
    zvtest::WriteFile(path, text);
    return settings.Read(dir.Path().string() + "/", path);
  }
  std::string Value(const char* key) const
  {
    char value[300] = {};
    GetPrivateProfileString("Zorvath", key, "<none>", value, sizeof value, path.c_str());
    return value;
  }
};
}

TEST(KelSettings, EveryKeyTakesItsDefaultWhenMissing)
{
  SettingsFile file;
  CKelSettings settings;
  ASSERT_TRUE(file.Read(settings, SettingsText("")));
  // The values stand in the order of EFlag. A flag added to the enumeration without a value here
  // would be expected to be false, because the rest of an array is filled with zeros.
  const bool flags[CKelSettings::FlagCount] = {true,  true, true, false, true, true,  false,
                                               false, true, true, true,  true, false, false};
  for (int flag = 0; flag < CKelSettings::FlagCount; ++flag)
    EXPECT_EQ(settings.GetFlag(static_cast<CKelSettings::EFlag>(flag)), flags[flag])
        << CKelSettings::FlagKey(static_cast<CKelSettings::EFlag>(flag));
  const std::int32_t numbers[CKelSettings::NumberCount] = {127, 127, 1, 1, 0};
  for (int number = 0; number < CKelSettings::NumberCount; ++number)
    EXPECT_EQ(settings.GetNumber(static_cast<CKelSettings::ENumber>(number)), numbers[number])
        << CKelSettings::NumberKey(static_cast<CKelSettings::ENumber>(number));
  EXPECT_EQ(settings.GetDefPlayer(), "Anwe");
  EXPECT_EQ(settings.GetLanguage(), CKelSettings::FRENCH);
  // Relative folders are taken from the settings file's folder.
  const std::string dir = file.dir.Path().string() + "/";
  EXPECT_EQ(settings.GetInterfFolder(), dir + "I");
  EXPECT_EQ(settings.GetScenDataFolder(), dir + "SD");
  EXPECT_EQ(settings.GetImgDataFolder(), dir + "D");
  EXPECT_EQ(settings.GetSaveGameFolder(), dir + "SG");
}

// An installation's folders are found from the program's folder whatever
// the current folder, so that a copied installation uses its own; absolute
// folders stay as they are.
TEST(KelSettings, RelativeFoldersAreTakenFromTheProgramsFolder)
{
  SettingsFile file;
  CKelSettings settings;
  std::string text = SettingsText("");
  // The lengths must match the text found, here the 8 characters of "interf=I". A search that
  // finds nothing would make replace throw, so a change to kFolders shows up at once.
  text.replace(text.find("interf=I"), 8, "interf=../Data/Interf");
  text.replace(text.find("imgs1=1"), 7, "imgs1=/opt/zorvath/Imgs1");
  text.replace(text.find("music=M"), 7, "music=..\\Music");
  ASSERT_TRUE(file.Read(settings, text));
  const std::filesystem::path dir = file.dir.Path();
  EXPECT_EQ(settings.GetInterfFolder(), (dir.parent_path() / "Data" / "Interf").string());
  EXPECT_EQ(settings.GetImgs1Folder(), "/opt/zorvath/Imgs1");
  // The backslash in the file counts as a folder separator, and the two dots are resolved, so the
  // result is a plain path beside the program's folder.
  EXPECT_EQ(settings.GetMusicFolder(), (dir.parent_path() / "Music").string());
}

TEST(KelSettings, FlagsAndNumbersAreReadOrClamped)
{
  struct Case
  {
    const char* line;
    CKelSettings::EFlag flag;
    bool expected;
  };
  // Just the exact text 0 switches Music off: "yes", "00" and an empty value leave it on. Shadow
  // goes the other way, where 1 switches it on and 2 leaves it off.
  const Case flagCases[] = {{"Music=0", CKelSettings::FlagMusic, false},
                            {"Music=yes", CKelSettings::FlagMusic, true},
                            {"Music=00", CKelSettings::FlagMusic, true},
                            {"Music=", CKelSettings::FlagMusic, true},
                            {"Shadow=1", CKelSettings::FlagShadow, true},
                            {"Shadow=2", CKelSettings::FlagShadow, false},
                            {"InWindow=1", CKelSettings::FlagInWindow, true},
                            {"AutoSave=0", CKelSettings::FlagAutoSave, false},
                            {"IncludeCampaign=1", CKelSettings::FlagIncludeCampaign, true},
                            {"TerramakerDatabase=1", CKelSettings::FlagTerramakerDatabase, true}};
  for (const Case& c : flagCases)
  {
    SettingsFile file;
    CKelSettings settings;
    ASSERT_TRUE(file.Read(settings, SettingsText(std::string(c.line) + "\n")));
    EXPECT_EQ(settings.GetFlag(c.flag), c.expected) << c.line;
  }
  struct NumberCase
  {
    const char* line;
    CKelSettings::ENumber number;
    std::int32_t expected;
  };
  // Text is read up to the first character that is no digit, so "2x" gives 2 and "loud" gives 0,
  // and the result is then pulled to the nearest limit. Volumes run from 0 to 127 and the scroll
  // speed from 0 to 100; a player speed of 0 rises to 1 and an opponent speed of 7 falls to 3. The
  // long MusicVolume does not fit 32 bits and still ends at 127.
  const NumberCase numberCases[] = {{"FxVolume=300", CKelSettings::NumberFxVolume, 127},
                                    {"FxVolume=-5", CKelSettings::NumberFxVolume, 0},
                                    {"FxVolume=loud", CKelSettings::NumberFxVolume, 0},
                                    {"FxVolume=64", CKelSettings::NumberFxVolume, 64},
                                    {"MusicVolume=99999999999999", CKelSettings::NumberMusicVolume, 127},
                                    {"ScrollSpeed=150", CKelSettings::NumberScrollSpeed, 100},
                                    {"ScrollSpeed=-1", CKelSettings::NumberScrollSpeed, 0},
                                    {"PlayerSpeed=0", CKelSettings::NumberPlayerSpeed, 1},
                                    {"OpponentSpeed=7", CKelSettings::NumberOpponentSpeed, 3},
                                    {"OpponentSpeed=2x", CKelSettings::NumberOpponentSpeed, 2}};
  for (const NumberCase& c : numberCases)
  {
    SettingsFile file;
    CKelSettings settings;
    ASSERT_TRUE(file.Read(settings, SettingsText(std::string(c.line) + "\n")));
    EXPECT_EQ(settings.GetNumber(c.number), c.expected) << c.line;
  }
}

TEST(KelSettings, AMissingRequiredKeyFailsAndLeavesTheLaterKeysUnread)
{
  struct Case
  {
    const char* name;
    std::string text;
  };
  // The required player and language are present and one folder is too, so this read gets past
  // them and fails on the folders.
  const std::string noFolders = "[Zorvath]\nDefPlayer=Anwe\nLanguage=0\n[Installation]\ninterf=I\n";
  const Case cases[] = {
      {"no DefPlayer", "[Zorvath]\nLanguage=0\nIncludeCampaign=1\n" + std::string(kFolders)},
      {"no Language", "[Zorvath]\nDefPlayer=Anwe\n" + std::string(kFolders)},
      {"Language 3", "[Zorvath]\nDefPlayer=Anwe\nLanguage=3\n" + std::string(kFolders)},
      {"Language -1", "[Zorvath]\nDefPlayer=Anwe\nLanguage=-1\n" + std::string(kFolders)},
      {"a folder missing", noFolders},
  };
  for (const Case& c : cases)
  {
    SettingsFile file;
    CKelSettings settings;
    EXPECT_FALSE(file.Read(settings, c.text)) << c.name;
    EXPECT_FALSE(settings.IsOk()) << c.name;
    // The same two values are checked in each case, whichever key fails: a folder stays empty and
    // a flag stays false.
    EXPECT_EQ(settings.GetScenDataFolder(), "") << c.name;
    EXPECT_FALSE(settings.GetTerramakerDatabase()) << c.name;
  }
  SettingsFile file;
  CKelSettings settings;
  // IncludeCampaign=1 is perfectly readable here. It stays false because the read ends at the
  // missing DefPlayer, which comes earlier; the folders stay empty for the same reason.
  EXPECT_FALSE(file.Read(settings, "[Zorvath]\nLanguage=0\nIncludeCampaign=1\n" + std::string(kFolders)));
  EXPECT_FALSE(settings.GetIncludeCampaign()) << "read after the failing DefPlayer";
  EXPECT_EQ(settings.GetInterfFolder(), "");
}

TEST(KelSettings, SettersWriteTheirKeyBackAtOnce)
{
  SettingsFile file;
  CKelSettings settings;
  // Both sound switches start at 0 so that the volume setters' side effect, writing a 1 to them,
  // can be seen.
  ASSERT_TRUE(file.Read(settings, SettingsText("Music=0\nSoundFx=0\nScrollSpeed=50\nAutoSave=1\n")));

  settings.SaveMusicVolume(90);
  EXPECT_EQ(file.Value("MusicVolume"), "90");
  EXPECT_EQ(file.Value("Music"), "1") << "saving the volume switches music on in the file";
  EXPECT_FALSE(settings.GetMusic()) << "but not in memory";
  settings.SaveFxVolume(12);
  EXPECT_EQ(file.Value("FxVolume"), "12");
  EXPECT_EQ(file.Value("SoundFx"), "1");
  settings.SavePlayerSpeed(3);
  settings.SaveOpponentSpeed(2);
  settings.SaveConfirmEOT(false);
  EXPECT_EQ(file.Value("PlayerSpeed"), "3");
  EXPECT_EQ(file.Value("OpponentSpeed"), "2");
  EXPECT_EQ(file.Value("ConfirmEOT"), "0");

  struct Case
  {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the settings
    // object arrives as the argument.
    void (*change)(CKelSettings&);
    const char* key;
    const char* expected;
  };
  // The cases share one object and one file and must run in this order. A refused value is
  // recognised by the older one still being there: 101 leaves the 50 from the start, and the
  // refused addresses leave the one set by an earlier case. Names may have 15 characters but not
  // 16, and an address of 64 is too long.
  const Case cases[] = {
      {"scroll 101 is refused", [](CKelSettings& s) { s.SetScrollSpeed(101); }, "ScrollSpeed", "50"},
      {"scroll 100", [](CKelSettings& s) { s.SetScrollSpeed(100); }, "ScrollSpeed", "100"},
      {"auto-save unchanged writes nothing", [](CKelSettings& s) { s.SetAutoSave(true); }, "AutoSave", "1"},
      {"auto-save off", [](CKelSettings& s) { s.SetAutoSave(false); }, "AutoSave", "0"},
      {"a 16-character name is refused", [](CKelSettings& s) { s.SetDefPlayer("ABCDEFGHIJKLMNOP"); },
       "DefPlayer", "Anwe"},
      {"an empty name is refused", [](CKelSettings& s) { s.SetDefPlayer(""); }, "DefPlayer", "Anwe"},
      {"a 15-character name", [](CKelSettings& s) { s.SetDefPlayer("ABCDEFGHIJKLMNO"); }, "DefPlayer",
       "ABCDEFGHIJKLMNO"},
      {"an address", [](CKelSettings& s) { s.SetAddress("192.168.1.20:28761"); }, "Address",
       "192.168.1.20:28761"},
      {"an empty address is refused", [](CKelSettings& s) { s.SetAddress(""); }, "Address",
       "192.168.1.20:28761"},
      {"a 64-character address is refused",
       [](CKelSettings& s) { s.SetAddress(std::string(64, 'a').c_str()); }, "Address", "192.168.1.20:28761"},
  };
  for (const Case& c : cases)
  {
    c.change(settings);
    EXPECT_EQ(file.Value(c.key), c.expected) << c.name;
  }
  // An unchanged value writes nothing: a file changed behind the settings'
  // back keeps its text.
  WritePrivateProfileString("Zorvath", "ScrollSpeed", "7", file.path.c_str());
  // The object still holds 100 from the cases above, so it sees no change and the 7 stays in the
  // file. A setter that wrote regardless would put 100 back.
  settings.SetScrollSpeed(100);
  EXPECT_EQ(file.Value("ScrollSpeed"), "7");
  WritePrivateProfileString("Zorvath", "DefPlayer", "Other", file.path.c_str());
  settings.SetDefPlayer("ABCDEFGHIJKLMNO");
  EXPECT_EQ(file.Value("DefPlayer"), "Other");
}

// The host address typed last stays in the file: the next start of the
// game reads it back. A file without one has none.
TEST(KelSettings, TheAddressTypedLastIsReadOnTheNextStart)
{
  SettingsFile file;
  CKelSettings first;
  ASSERT_TRUE(file.Read(first, SettingsText("")));
  EXPECT_EQ(first.GetAddress(), "");
  first.SetAddress("10.0.0.5:4000");
  CKelSettings next;
  // Reads the file as it stands. Going through SettingsFile::Read would first write the text anew
  // and lose the address.
  ASSERT_TRUE(next.Read(file.dir.Path().string() + "/", file.path));
  EXPECT_EQ(next.GetAddress(), "10.0.0.5:4000");
}

TEST(SettingsPaths, TheInstallationIsAboveAnExeFolderOnly)
{
  // The last folder has to be named exe as a whole, in upper or lower case, and is then cut off.
  // NEXE merely ends in those letters, and "/" has no folder to cut, so both come back unchanged.
  const struct
  {
    const char* program;
    const char* install;
  } cases[] = {{"/games/zorvath/EXE/", "/games/zorvath/"},
               {"/games/zorvath/exe/", "/games/zorvath/"},
               {"/games/zorvath/bin/", "/games/zorvath/bin/"},
               {"/games/NEXE/", "/games/NEXE/"},
               {"/a/", "/a/"},
               {"/", "/"}};
  for (const auto& c : cases)
    EXPECT_EQ(InstallFolderOf(c.program), c.install) << c.program;
  // The settings file stays in the program's own folder, not in the installation folder above it.
  EXPECT_EQ(SettingsFileOf("/games/zorvath/EXE/"), "/games/zorvath/EXE/Zorvath.ini");
  // A slash is put between the parts just when the folder does not end in one already.
  EXPECT_EQ(ComposePath("Imgs1", "capital.dat"), "Imgs1/capital.dat");
  EXPECT_EQ(ComposePath("Imgs1/", "capital.dat"), "Imgs1/capital.dat");
}
