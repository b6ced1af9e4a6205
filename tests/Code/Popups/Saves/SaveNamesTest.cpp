// The names games are saved under: what the name box keeps of what is
// typed, what saving under a name asks first, and the name a saved file
// shows in the lists.
#include "Dialogs/DialogFixture.h"
#include "IdTextTable.h"
#include "SampleGlobals.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/TRaceType.h"
#include "Engine/Display/SystemPalette.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Saves/SaveNames.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The save popup's name box alone, on a shown screen, typed into as the
// shell hands over characters.
class SaveNameBoxTest : public zvtest::DialogFixture
{
protected:
  // The interface helpers get their dialogs, palette and log before the dialog is created from the
  // script. The dialog and box names in the script must match those passed to CreateDialogInterf
  // and BindSaveNameBox.
  SaveNameBoxTest()
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
    Load("DIALOG\tDLG_NAME_PROBE,0,0,200,100,0\nBEGIN\n"
         "EDIT\tEDIT_SAVE_EDIT,10,10,190,30,224,208,160,16,12,8\nEND\n");
    m_manager = CInterfManager::Get();
    CDialogInterf* dialog = CreateDialogInterf(&m_screen, "DLG_NAME_PROBE", false, POINT{0, 0}, SIZE{0, 0});
    m_box = BindSaveNameBox(dialog, "EDIT_SAVE_EDIT", "DLG_NAME_PROBE");
    m_manager->ShowInterface(&m_screen);
  }
  // The screen is hidden while m_screen and the manager still exist, as members are destroyed
  // after this body. The helpers are then reset so that they do not keep pointers to the fixture's
  // dialogs and log.
  ~SaveNameBoxTest() override
  {
    m_manager->HideInterface(&m_screen);
    InitInterfUtils(nullptr, nullptr);
    SetInterfErrorOutput(false, nullptr);
  }

  // Empties the box first, so that each case starts afresh, then sends one character at a time.
  // The cast matters for bytes above 127: where char is signed, \xe9 would be negative, and as
  // std::uint8_t it is 233.
  std::string Type(const std::string& typed)
  {
    m_box->SetText("");
    for (const char c : typed)
      m_box->OnCharacter(static_cast<std::uint8_t>(c), 1);
    return m_box->GetText();
  }

  SmartPtr<CInterfManager> m_manager;
  zvtest::CTestScreen m_screen;
  // Type uses this without a check, so a test has to assert that it is not null before typing.
  CEditBoxInterf* m_box = nullptr;
};
}

// Typed or proposed, the box keeps file-name characters up to its limit.
TEST_F(SaveNameBoxTest, TheBoxKeepsFileNameCharactersUpToTheLimit)
{
  ASSERT_NE(m_box, nullptr);
  // The box has the focus as soon as its screen is shown, without a click.
  ASSERT_TRUE(m_box->HasFocus());
  struct Case
  {
    const char* typed;
    const char* kept;
  };
  // The limit is 25 characters: of the 29 digits typed in the longer case the first 25 stay.
  // Refused characters are dropped one by one and the rest moves together, while spaces,
  // apostrophes and the byte \xe9 are kept. The literals are split after \xe9 because b is a hex
  // digit and would otherwise be read as part of the escape.
  const Case cases[] = {
      {"Siege of Ashford", "Siege of Ashford"},
      {"North/South", "NorthSouth"},
      {"C:\\Games\\Mine", "CGamesMine"},
      {"why? *now*", "why now"},
      {"\"quoted\" <tag> a|b", "quoted tag ab"},
      {"one+two it's", "onetwo it's"},
      {"Moisson d'os", "Moisson d'os"},
      {"tab\there", "tabhere"},
      {"D\xe9"
       "but",
       "D\xe9"
       "but"},
      {"1234567890123456789012345", "1234567890123456789012345"},
      {"12345678901234567890123456789", "1234567890123456789012345"},
      {"/?*\"<>|+:\\", ""},
  };
  for (const Case& c : cases)
  {
    // The box still holds the typed text when the proposal arrives, so the second comparison also
    // shows that OfferText replaces the text and does not add to it.
    EXPECT_EQ(Type(c.typed), c.kept) << c.typed;
    // A name the popup proposes (a scenario's) is what typing it keeps.
    m_box->OfferText(c.typed);
    EXPECT_EQ(std::string(m_box->GetText()), c.kept) << "proposed: " << c.typed;
  }
}

TEST(SaveNamesTest, SavingAsksForANameOrBeforeReplacingOne)
{
  const std::vector<std::string> existing = {"Ashford", "QuickSave",
                                             "D\xe9"
                                             "but Saga"};
  struct Case
  {
    const char* typed;
    SaveNameCheck check;
  };
  // Names match as a whole and without regard to letter case. A trailing space counts, so "Ashford
  // " is a new name, and neither the beginning "Ash" nor the longer "Ashford2" matches Ashford.
  const Case cases[] = {
      {"", SaveNameCheck::kEmpty},
      {"Ashford", SaveNameCheck::kOverwrite},
      {"ASHFORD", SaveNameCheck::kOverwrite},
      {"quicksave", SaveNameCheck::kOverwrite},
      {"D\xe9"
       "but saga",
       SaveNameCheck::kOverwrite},
      {"Ashford ", SaveNameCheck::kNew},
      {"Ash", SaveNameCheck::kNew},
      {"Ashford2", SaveNameCheck::kNew},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckSaveName(c.typed, existing), c.check) << "'" << c.typed << "'";
  EXPECT_EQ(CheckSaveName("Anything", {}), SaveNameCheck::kNew) << "an empty folder asks nothing";
  // The empty name is refused even when there is nothing it could replace.
  EXPECT_EQ(CheckSaveName("", {}), SaveNameCheck::kEmpty);
}

TEST(SaveNamesTest, ANameInOtherLetterCaseReplacesTheSavedGameItNames)
{
  const std::vector<std::string> existing = {"Ashford", "QuickSave"};
  struct Case
  {
    const char* typed;
    const char* written;
  };
  // A name that differs only in letter case is written with the spelling of the existing save:
  // ASHFORD becomes Ashford. Otherwise a file system that tells case apart would hold two files. A
  // name without a match, such as Ashfords, is returned as typed.
  const Case cases[] = {
      {"ASHFORD", "Ashford"},     {"ashford", "Ashford"},   {"Ashford", "Ashford"},
      {"QUICKSAVE", "QuickSave"}, {"Ashfords", "Ashfords"}, {"New One", "New One"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveNameToWrite(c.typed, existing), c.written) << c.typed;
}

TEST(SaveNamesTest, AListLineIsTheFileNameWithoutFolderAndExtension)
{
  struct Case
  {
    const char* path;
    const char* name;
  };
  // Both kinds of slash end the folder part, and only the last dot of what follows starts the
  // extension. So "Chapter 1.final.sg" loses just ".sg", and the dot in the folder "save.d" does
  // not cut the name Plain.
  const Case cases[] = {
      {"/games/savegame/QuickSave.sg", "QuickSave"},
      {"savegame\\Ashford.sge", "Ashford"},
      {"/games/save.d/Plain", "Plain"},
      {"/games/savegame/Chapter 1.final.sg", "Chapter 1.final"},
      {"Lonely.sg", "Lonely"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveNameOfPath(c.path), c.name) << c.path;
  // A null path gives an empty name, as an empty path does.
  EXPECT_EQ(SaveNameOfPath(nullptr), "");
}

TEST(SaveNamesTest, TheDescriptionNamesScenarioTurnRaceKindAndDifficulty)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals(0).code, 0);
  // The bars in the first text keep the six fields apart, so that a mismatch shows which one is
  // wrong.
  zvtest::IdTextTable texts({{"X005TA0631", "%NAME%|%DESC%|%TURN%|%RACE%|%TYPE%|%DIFFICULTY%"},
                             {"X005TA0632", ""},
                             {"X005TA0633", ""},
                             {"X005TA0795", ""},
                             {"X010TA0002", ""},
                             {"X010TA0003", ""},
                             {"X010TA0004", ""},
                             {"X010TA0005", ""},
                             {"X006TA0060", ""}});
  ASSERT_TRUE(texts.IsLoaded()) << texts.Error();
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  // A missing race table also ends as a null race, so the one assertion below covers both failures
  // before GetName is called.
  const TRaceType* dwarves = races != nullptr ? races->FindRaceByCategory(LRaceCategory::L_DWARF) : nullptr;
  ASSERT_NE(dwarves, nullptr);
  struct Case
  {
    // The campaign id decides the kind: C000CC0001 gives X005TA0632 and the other two ids give
    // X005TA0633. The network flag comes before it, so the last case has the first id and still
    // expects X005TA0795.
    const char* campaign;
    const LDifficultyLevel* difficulty;
    bool withRace;
    const char* kind;
    const char* level;
    bool networkGame = false;
  };
  // A default-constructed level, for which the description is expected to use X010TA0005. It is
  // declared ahead of the cases because one of them keeps its address.
  const LDifficultyLevel unknown;
  const Case cases[] = {
      {"C000CC0001", &LDifficultyLevel::L_EASY, true, "X005TA0632", "X010TA0002"},
      {"C000CC0002", &LDifficultyLevel::L_AVERAGE, true, "X005TA0633", "X010TA0003"},
      {"C000CC0003", &LDifficultyLevel::L_HARD, true, "X005TA0633", "X010TA0004"},
      {"C000CC0001", &LDifficultyLevel::L_VERY_HARD, false, "X005TA0632", "X006TA0060"},
      {"C000CC0001", &unknown, true, "X005TA0632", "X010TA0005"},
      // A saved network game is called one, not a skirmish.
      {"C000CC0001", &LDifficultyLevel::L_AVERAGE, true, "X005TA0795", "X010TA0003", true},
  };
  for (const Case& c : cases)
  {
    CScenarioCatalogEntry entry;
    entry.name = "Emberfall";
    entry.description = "Two lords, one valley";
    entry.currentTurn = CTurnNumber(7);
    entry.campaign = CKelmoraID(c.campaign);
    entry.difficulty = *c.difficulty;
    entry.networkGame = c.networkGame;
    // Of the two races only the dwarves are expected in the description. Without races the field
    // stays empty and its two bars stand side by side.
    if (c.withRace)
      entry.races = {LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN};
    const std::string race = c.withRace ? dwarves->GetName() : "";
    const std::string expected =
        "X005TA0631 Emberfall|Two lords, one valley|7|" + race + "|" + c.kind + "|" + c.level;
    EXPECT_EQ(SavedGameDescription(entry).c_str(), expected) << c.campaign << " " << c.level;
  }
}
