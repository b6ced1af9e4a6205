// The settings window's rules for its keys: what it shows for a file, what it
// writes back and in what order, and what the game then reads.
#include "Config/Profile/CProfileFile.h"
#include "Config/Settings/CConfigSettings.h"
#include "Config/Settings/ConfigTables.h"
#include "Platform/Os/PrivateProfile.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
// One settings file in a fresh folder, reached in two ways: m_file goes through the settings
// program's own reader and writer, GameText and GameNumber through the profile functions. A value
// that Load and Save got wrong in the same way would survive a round trip, but not the second
// reader.
class ConfigSettings : public testing::Test
{
protected:
  // Replaces the whole file first, so nothing of an earlier case in a loop reaches the next one.
  SConfigState LoadFrom(const std::string& text)
  {
    zvtest::WriteFile(m_path, text);
    return CConfigSettings(m_file).Load();
  }

  // Checks the answer of Save on the way and returns the raw bytes. Pass false for expectComplete
  // where Save is to stop before its last key.
  std::string Saved(const SConfigState& state, bool expectComplete = true)
  {
    EXPECT_EQ(CConfigSettings(m_file).Save(state), expectComplete);
    return zvtest::ReadFile(m_path);
  }

  // The default text tells a key that is absent from one that is present but empty.
  std::string GameText(const char* key)
  {
    char value[512];
    GetPrivateProfileString("Zorvath", key, "<missing>", value, sizeof value, m_path.c_str());
    return value;
  }

  // INT_MIN is not among the expected numbers, so an absent key cannot pass for a 0 or a -1.
  int GameNumber(const char* key) { return GetPrivateProfileInt("Zorvath", key, INT_MIN, m_path.c_str()); }

  // The order of these three matters: each is initialized from the one before it, and the folder
  // is removed last.
  zvtest::TempDir m_dir;
  std::string m_path = (m_dir / "Zorvath.ini").string();
  CProfileFile m_file{m_path};
};

// The file the window writes for its defaults, keys in the order written.
const char* const kDefaultsWritten = "[Zorvath]\r\n"
                                     "SoundFx=1\r\n"
                                     "Music=1\r\n"
                                     "DDraw=1\r\n"
                                     "DSound=1\r\n"
                                     "Intro=1\r\n"
                                     "ConfirmEOT=1\r\n"
                                     "AutoSave=1\r\n"
                                     "DefPlayer=\r\n"
                                     "MusicVolume=127\r\n"
                                     "FxVolume=127\r\n"
                                     "ScrollSpeed=0\r\n"
                                     "PlayerSpeed=3\r\n"
                                     "OpponentSpeed=3\r\n";
}

TEST_F(ConfigSettings, NoFileShowsTheDefaultsAndSavesThemExactly)
{
  // The fixture makes only the folder, so there is no file to read yet and each value comes from
  // the defaults.
  const SConfigState state = CConfigSettings(m_file).Load();
  for (const ConfigTables::SFlagKey& flag : ConfigTables::kFlags)
    EXPECT_TRUE(state.*flag.flag) << flag.key;
  EXPECT_EQ(state.defPlayer, "");
  EXPECT_EQ(state.musicVolume, 127);
  EXPECT_EQ(state.fxVolume, 127);
  // The choices are indexes into the tables. Checking the text behind the index ties it to what
  // the user sees: scroll choice 0 is "Fast", move speed choice 2 is "Very fast".
  EXPECT_EQ(ConfigTables::kScrollSpeeds[static_cast<std::size_t>(state.scrollChoice)].text,
            std::string("Fast"));
  EXPECT_EQ(ConfigTables::kMoveSpeeds[static_cast<std::size_t>(state.playerChoice)].text,
            std::string("Very fast"));
  EXPECT_EQ(ConfigTables::kMoveSpeeds[static_cast<std::size_t>(state.opponentChoice)].text,
            std::string("Very fast"));
  // A default-constructed state has to agree with the defaults of a load, since other tests here
  // compare against it.
  EXPECT_EQ(state, SConfigState{});
  EXPECT_EQ(Saved(state), kDefaultsWritten);
}

TEST_F(ConfigSettings, ASaveThatCannotWriteItsFileFails)
{
  // The missing folder makes the write impossible: a save creates the file, but not the folder it
  // belongs in.
  CProfileFile nowhere((m_dir / "no such folder" / "Zorvath.ini").string());
  EXPECT_FALSE(CConfigSettings(nowhere).Save(SConfigState{}));
}

// The first character of the value decides, after blanks and one pair of quotes are gone. So "00"
// and "0x1" are off although the second is not zero as a number, while "-0" is on because it
// starts with a minus. An absent key and an empty value are on as well.
TEST_F(ConfigSettings, EachCheckBoxIsOnUnlessItsTextStartsWithZero)
{
  struct Case
  {
    const char* line; // "" for no line
    bool on;
  } cases[] = {
      {"", true},     {"=0", false},   {"=1", true},    {"=", true},       {"=no", true},
      {"=00", false}, {"=0x1", false}, {"= 0 ", false}, {"=\"0\"", false}, {"=-0", true},
  };
  for (const ConfigTables::SFlagKey& flag : ConfigTables::kFlags)
    for (const Case& c : cases)
    {
      // A case with "" leaves the key out altogether, which is not the same input as "=", a key
      // with an empty value.
      const std::string line = *c.line ? std::string(flag.key) + c.line + "\r\n" : "";
      SConfigState state = LoadFrom("[Zorvath]\r\n" + line);
      EXPECT_EQ(state.*flag.flag, c.on) << flag.key << c.line;
      // Only this box changed.
      state.*flag.flag = true;
      EXPECT_EQ(state, SConfigState{}) << flag.key << c.line;
      // Written back as "1" or "0".
      state.*flag.flag = c.on;
      Saved(state);
      EXPECT_EQ(GameText(flag.key), c.on ? "1" : "0") << flag.key << c.line;
    }
}

// Volumes are held to 0 through 127. A scroll speed picks the nearest kind of entry: 32 still
// gives choice 0, 33 and 65 give choice 1, and 66 gives choice 2. A move speed has to match
// exactly: 1, 2 and 3 give choices 0, 1 and 2, and other numbers give no choice.
TEST_F(ConfigSettings, NumbersLoadAndClampByTheirRules)
{
  // An absent or empty value takes the default, but a word counts as the number 0: "=" gives
  // volume 127 and "=word" gives volume 0. Digits before other text count, so "12abc" is 12.
  // Numbers too big for an int still end at the limit on their own side.
  struct Case
  {
    const char* line;
    int musicVolume;
    int scrollChoice;
    int playerChoice;
  } cases[] = {
      // The same text in "MusicVolume", "ScrollSpeed" and "PlayerSpeed".
      {"", 127, 0, 2},
      {"=", 127, 0, 2},
      {"=64", 64, 1, SConfigState::kNoChoice},
      {"=300", 127, 2, -1},
      {"=-5", 0, 0, -1},
      {"=word", 0, 0, -1},
      {"=2", 2, 0, 1},
      {"=1", 1, 0, 0},
      {"=3", 3, 0, 2},
      {"=0", 0, 0, -1},
      {"=32", 32, 0, -1},
      {"=33", 33, 1, -1},
      {"=50", 50, 1, -1},
      {"=65", 65, 1, -1},
      {"=66", 66, 2, -1},
      {"=100", 100, 2, -1},
      {"=40", 40, 1, -1},
      {"=12abc", 12, 0, -1},
      {"= +7 ", 7, 0, -1},
      {"=99999999999", 127, 2, -1},
      {"=-99999999999", 0, 0, -1},
  };
  for (const Case& c : cases)
  {
    // One text goes to five keys at once, so both volumes are held to one column of the table and
    // both move speeds to another.
    const std::string body = *c.line ? std::string("MusicVolume") + c.line + "\r\nFxVolume" + c.line +
                                           "\r\nScrollSpeed" + c.line + "\r\nPlayerSpeed" + c.line +
                                           "\r\nOpponentSpeed" + c.line + "\r\n"
                                     : "";
    const SConfigState state = LoadFrom("[Zorvath]\r\n" + body);
    EXPECT_EQ(state.musicVolume, c.musicVolume) << c.line;
    EXPECT_EQ(state.fxVolume, c.musicVolume) << c.line;
    EXPECT_EQ(state.scrollChoice, c.scrollChoice) << c.line;
    EXPECT_EQ(state.playerChoice, c.playerChoice) << c.line;
    EXPECT_EQ(state.opponentChoice, c.playerChoice) << c.line;
  }
}

TEST_F(ConfigSettings, EachListChoiceIsWrittenAsItsValue)
{
  // The list index is not what the file holds: scroll choices 0, 1 and 2 are written as 0, 50 and
  // 100, and a move speed as its index plus one. The rows give player and opponent different
  // choices where they can, so that swapped keys would show.
  struct Case
  {
    int scrollChoice;
    int playerChoice;
    int opponentChoice;
    int scrollSpeed;
    int playerSpeed;
    int opponentSpeed;
  } cases[] = {
      {0, 0, 0, 0, 1, 1},
      {1, 1, 2, 50, 2, 3},
      {2, 2, 1, 100, 3, 2},
  };
  for (const Case& c : cases)
  {
    SConfigState state;
    state.scrollChoice = c.scrollChoice;
    state.playerChoice = c.playerChoice;
    state.opponentChoice = c.opponentChoice;
    Saved(state);
    EXPECT_EQ(GameNumber("ScrollSpeed"), c.scrollSpeed);
    EXPECT_EQ(GameNumber("PlayerSpeed"), c.playerSpeed);
    EXPECT_EQ(GameNumber("OpponentSpeed"), c.opponentSpeed);
    // Each comes back as the entry that wrote it.
    EXPECT_EQ(CConfigSettings(m_file).Load(), state);
  }
}

// The cut happens on writing, not on loading, and counts blanks like other characters: the twenty
// of "Twenty characters!!!" become "Twenty characte", while "  padded  " with its ten passes
// whole.
TEST_F(ConfigSettings, TheNameIsKeptAsReadAndWrittenAsItsFirstFifteenCharacters)
{
  struct Case
  {
    std::string typed;
    std::string written;
  } cases[] = {
      {"", ""},
      {"Ilse", "Ilse"},
      {"Fifteen letters", "Fifteen letters"},
      {"Sixteen letters!", "Sixteen letters"},
      {"Twenty characters!!!", "Twenty characte"},
      {"  padded  ", "  padded  "},
  };
  for (const Case& c : cases)
  {
    SConfigState state;
    state.defPlayer = c.typed;
    Saved(state);
    // The game's reader drops the blanks around a value, as ours does.
    EXPECT_EQ(CConfigSettings::CutName(c.typed), c.written);
    // The expected text is taken from the file instead of from the table, because the blanks of "
    // padded  " are lost on reading.
    std::string stored;
    ASSERT_TRUE(m_file.Read("Zorvath", "DefPlayer", stored));
    EXPECT_EQ(GameText("DefPlayer"), stored) << c.typed;
    EXPECT_EQ(CConfigSettings(m_file).Load().defPlayer, stored) << c.typed;
  }
  // A long name in the file is shown whole (up to 511 characters).
  EXPECT_EQ(LoadFrom("[Zorvath]\r\nDefPlayer=" + std::string(40, 'n') + "\r\n").defPlayer,
            std::string(40, 'n'));
  EXPECT_EQ(LoadFrom("[Zorvath]\r\nDefPlayer=" + std::string(600, 'n') + "\r\n").defPlayer.size(), 511u);
}

// Keys are written in a fixed order, and a missing choice is treated differently by key. No scroll
// speed ends the save there, so the speeds after it keep their old values too. No player speed is
// written as -1 and the save goes on. No opponent speed leaves that key alone and makes Save
// answer false.
TEST_F(ConfigSettings, SavingStopsEarlyWithoutAScrollOrOpponentSpeed)
{
  // No choice is written as 7, so a 7 found after the save proves that the key was not touched.
  const std::string before = "[Zorvath]\r\n"
                             "ScrollSpeed=7\r\n"
                             "PlayerSpeed=7\r\n"
                             "OpponentSpeed=7\r\n";
  struct Case
  {
    const char* name;
    int scrollChoice;
    int playerChoice;
    int opponentChoice;
    bool complete;
    int scrollSpeed;
    int playerSpeed;
    int opponentSpeed;
  } cases[] = {
      {"no scroll speed", SConfigState::kNoChoice, 0, 0, false, 7, 7, 7},
      {"no player speed", 1, SConfigState::kNoChoice, 0, true, 50, -1, 1},
      {"no opponent speed", 2, 1, SConfigState::kNoChoice, false, 100, 2, 7},
  };
  for (const Case& c : cases)
  {
    zvtest::WriteFile(m_path, before);
    SConfigState state;
    // The file has no volume yet and 5 is not the default, so finding it shows that this save
    // wrote the key before it stopped.
    state.musicVolume = 5;
    state.scrollChoice = c.scrollChoice;
    state.playerChoice = c.playerChoice;
    state.opponentChoice = c.opponentChoice;
    Saved(state, c.complete);
    // The keys before the stop are written either way.
    EXPECT_EQ(GameNumber("MusicVolume"), 5) << c.name;
    EXPECT_EQ(GameNumber("ScrollSpeed"), c.scrollSpeed) << c.name;
    EXPECT_EQ(GameNumber("PlayerSpeed"), c.playerSpeed) << c.name;
    EXPECT_EQ(GameNumber("OpponentSpeed"), c.opponentSpeed) << c.name;
  }
}

// The edge cases of the window, each from a file through the window's state
// and back to the file.
TEST_F(ConfigSettings, EdgeCasesRoundTrip)
{
  // Loading and saving alone can change the file. A ScrollSpeed of 40 loads as choice 1 and is
  // written as 50; a PlayerSpeed of 0 matches no entry and is written as -1. An OpponentSpeed of 7
  // matches none either, but survives because the save ends before writing that key.
  struct Case
  {
    const char* name;
    std::string file;
    const char* key;
    std::string expectedBack; // the key's value after saving what was loaded
  } cases[] = {
      {"a saved Slow reopens as Slow", "[Zorvath]\r\nScrollSpeed=100\r\n", "ScrollSpeed", "100"},
      {"a saved Fast reopens as Fast", "[Zorvath]\r\nScrollSpeed=0\r\n", "ScrollSpeed", "0"},
      {"a hand-written 40 is Normal", "[Zorvath]\r\nScrollSpeed=40\r\n", "ScrollSpeed", "50"},
      {"a twenty-character name", "[Zorvath]\r\nDefPlayer=Twenty characters!!!\r\n", "DefPlayer",
       "Twenty characte"},
      {"SoundFx 0 clears the box", "[Zorvath]\r\nSoundFx=0\r\n", "SoundFx", "0"},
      {"SoundFx no keeps it checked", "[Zorvath]\r\nSoundFx=no\r\n", "SoundFx", "1"},
      {"an empty SoundFx keeps it checked", "[Zorvath]\r\nSoundFx=\r\n", "SoundFx", "1"},
      {"OpponentSpeed 7 stays", "[Zorvath]\r\nOpponentSpeed=7\r\n", "OpponentSpeed", "7"},
      {"PlayerSpeed 0 becomes -1", "[Zorvath]\r\nPlayerSpeed=0\r\n", "PlayerSpeed", "-1"},
      {"a volume of 300 is written as 127", "[Zorvath]\r\nFxVolume=300\r\n", "FxVolume", "127"},
  };
  for (const Case& c : cases)
  {
    const SConfigState state = LoadFrom(c.file);
    // The answer is not checked here, since the case with OpponentSpeed 7 makes Save return false
    // by design.
    CConfigSettings(m_file).Save(state);
    EXPECT_EQ(GameText(c.key), c.expectedBack) << c.name;
  }
  // With the opponent list empty every key before it is still written.
  LoadFrom("[Zorvath]\r\nOpponentSpeed=7\r\n");
  // The load is the argument, so it is finished before the save changes the file.
  EXPECT_FALSE(CConfigSettings(m_file).Save(CConfigSettings(m_file).Load()));
  // OpponentSpeed comes first because its line stays where it was, while the keys new to the
  // section are added after it in the order of saving.
  EXPECT_EQ(zvtest::ReadFile(m_path), "[Zorvath]\r\n"
                                      "OpponentSpeed=7\r\n"
                                      "SoundFx=1\r\n"
                                      "Music=1\r\n"
                                      "DDraw=1\r\n"
                                      "DSound=1\r\n"
                                      "Intro=1\r\n"
                                      "ConfirmEOT=1\r\n"
                                      "AutoSave=1\r\n"
                                      "DefPlayer=\r\n"
                                      "MusicVolume=127\r\n"
                                      "FxVolume=127\r\n"
                                      "ScrollSpeed=0\r\n"
                                      "PlayerSpeed=3\r\n");
}

// The game reads the same file, section, keys and values back, and the
// keys the window does not edit stay as they were.
TEST_F(ConfigSettings, TheGameReadsBackWhatTheWindowWrote)
{
  // Kept in a string of its own so that the end of the saved file can be compared with it. Its two
  // values use different slashes, and neither may be converted.
  const std::string installation = "[Installation]\r\ninterf=..\\Interf\r\nglobals=../Globals\r\n";
  // DefPlayer is already there and has to be replaced, the other edited keys are new, and Language
  // and InWindow are not the window's to change.
  zvtest::WriteFile(m_path, "[Zorvath]\r\nLanguage=2\r\nInWindow=1\r\nDefPlayer=Old\r\n\r\n" + installation);
  // The fields set below differ from their defaults, so a key that was skipped or mixed up with
  // its neighbour shows. The name has 13 characters and no outer blanks, so it comes back uncut
  // and the final comparison of whole states can hold.
  SConfigState state;
  state.soundFx = false;
  state.directSound = false;
  state.autoSave = false;
  state.defPlayer = "Varren of Osk";
  state.musicVolume = 100;
  state.fxVolume = 3;
  state.scrollChoice = 2;
  state.playerChoice = 0;
  state.opponentChoice = 1;
  EXPECT_TRUE(CConfigSettings(m_file).Save(state));

  // Music, DDraw, Intro and ConfirmEOT were left at their defaults and still have to appear in the
  // file. The speeds are listed as values, not choices: scroll choice 2 is 100, player choice 0 is
  // 1 and opponent choice 1 is 2.
  struct Case
  {
    const char* key;
    const char* text;
  } cases[] = {
      {"SoundFx", "0"},       {"Music", "1"},      {"DDraw", "1"},         {"DSound", "0"},
      {"Intro", "1"},         {"ConfirmEOT", "1"}, {"AutoSave", "0"},      {"DefPlayer", "Varren of Osk"},
      {"MusicVolume", "100"}, {"FxVolume", "3"},   {"ScrollSpeed", "100"}, {"PlayerSpeed", "1"},
      {"OpponentSpeed", "2"}, {"Language", "2"},   {"InWindow", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameText(c.key), c.text) << c.key;
  EXPECT_EQ(GameNumber("Language"), 2);
  char folder[64];
  GetPrivateProfileString("Installation", "globals", "", folder, sizeof folder, m_path.c_str());
  EXPECT_STREQ(folder, "../Globals");
  // The untouched section is kept byte for byte at the end of the file.
  const std::string written = zvtest::ReadFile(m_path);
  // Only the tail is compared, because the section before it has grown by the new keys.
  EXPECT_EQ(written.substr(written.size() - installation.size()), installation);
  // And the window shows again what it saved.
  EXPECT_EQ(CConfigSettings(m_file).Load(), state);
}
