// The names of the game data and the scenarios that the programs put into
// controls, and the content check that measures each in its control.
#include "Content/Check/ShownTexts.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Texts/TypedText.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
class ShownTextsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::filesystem::create_directories(m_dir.Path() / "Globals");
    std::filesystem::create_directories(m_dir.Path() / "Scenarios");
    Table("TGlobal", "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n"
                     "X100TA1011,Militiaman,Milicien,Milizmann\n"
                     "X100TA1012,Squire,\xC3\x89"
                     "cuyer,Landwehrmannschaftsf\xC3\xBChrer\n"
                     "X100TA2001,Healing,Soins,Heilung\n"
                     "X100TA2002,Raise Bones,Lever les os,"
                     "Knochenw\xC3\xA4"
                     "chterbeschw\xC3\xB6rungsritualformel\n"
                     "X100TA3001,Amulet,Amulette,Amulett\n"
                     "X100TA3002,Ring,Anneau,Ring\n");
    Table(
        "GUnits",
        "UNIT_ID:C:10,NAME_TXT:C:10\nG000UU1011,X100TA1011\nG000UU1012,X100TA1012\nG000UU1013,X100TA1099\n");
    Table("GSpells", "SPELL_ID:C:10,NAME_TXT:C:10\nG000SS0001,X100TA2001\nG000SS0002,X100TA2002\n");
    Table("GItem", "ITEM_ID:C:10,NAME_TXT:C:10,SPELL_ID:C:10\nG000IG0001,X100TA3001,\n"
                   "G000IG0002,X100TA3002,G000SS0001\n");
    Table("GBuild", "BUILD_ID:C:10,NAME_TXT:C:10\nG000BB0001,X100TA1011\nG000BB0002,X100TA2002\n");
    Table("TLeader", "RACE_ID:C:10,ENGLISH:C:30,FRENCH:C:30,GERMAN:C:30,SEX_M:L:1\n"
                     "G000RR0001,Aldric,Aldric,Aldrich,T\n");
    std::string terrain;
    for (int row = 0; row < 48; ++row)
      terrain += std::string(48, '.') + "\n";
    zvtest::WriteFile(
        m_dir.Path() / "Scenarios" / "a.scen",
        "scenario 1\nsize 48\nname Amber Vale | Bernsteintal | Val d'Ambre\nterrain\n" + terrain +
            "end\nobject CKelUnit @UN1\nNAME_TXT Sir Cadoc | Ritter Cadoc | Messire Cadoc\nend\n"
            "object CKelVillage @FO1\nNAME_TXT Oldmoor | Altmoor | Vieille-Lande\nend\n"
            "object CKelVillage @FO2\nNAME_TXT Ashwell | Aschenbrunn | Puits-de-Cendre\nend\n"
            "object CKelPlayer @PL1\nNAME_TXT Aldous Varn | Aldous Varn, Markgraf von Glutmark und "
            "Hohenstein | "
            "Aldous Varn\nend\n");
  }
  void Table(const char* name, const std::string& rows)
  {
    const std::filesystem::path csv = m_dir.Path() / (std::string(name) + ".csv");
    zvtest::WriteFile(csv, rows);
    std::string error;
    ASSERT_TRUE(BuildDbfFromCsv((m_dir.Path() / "Globals" / (std::string(name) + ".dbf")).string(),
                                {csv.string()}, error))
        << error;
  }
  std::string Path(const char* name) const { return (m_dir.Path() / name).string(); }
  // Runs the interface check over the game's interface (and the scripts
  // named <name>=<script>:<images> in more) with the shown texts' list
  // shown.txt and this game data; what it says on failure.
  std::string RunCheck(const std::string& more = "") const
  {
    const std::filesystem::path interf = zvtest::RootDir() / "Interf";
    zvtest::WriteFile(m_dir.Path() / "none.txt", "");
    const std::string command =
        zvtest::ToolPath("dlgcheck").string() + " --shown " + Path("shown.txt") + " " + Path("Globals") +
        " " + Path("Scenarios") + " --fonts " + interf.string() + " " + (interf / "Tapp.dbf").string() + " " +
        Path("none.txt") + " " + Path("none.txt") + " Interf=" + (interf / "Interf.dlg").string() + ":" +
        (interf / "Interf.dbi").string() + more + " 2> " + Path("errors.txt") + " > /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    return zvtest::ReadFile(m_dir.Path() / "errors.txt");
  }

  zvtest::TempDir m_dir;
};

// Every kind of text in English, French and German, in the game's text set.
TEST_F(ShownTextsTest, EveryKindGivesItsTextsInTheThreeLanguages)
{
  ShownTexts shown;
  std::string error;
  ASSERT_TRUE(shown.Load(Path("Globals"), Path("Scenarios"), error)) << error;
  using Texts = std::vector<ShownTexts::Languages>;
  const struct
  {
    const char* kind;
    Texts texts;
  } cases[] = {
      // a unit whose text the table lacks shows nothing to measure
      {"GUnits.NAME_TXT",
       {{"Militiaman", "Milicien", "Milizmann"},
        {"Squire",
         "\xC9"
         "cuyer",
         "Landwehrmannschaftsf\xFChrer"}}},
      {"TLeader.*", {{"Aldric", "Aldric", "Aldrich"}}},
      // only the items that hold a spell
      {"GItem?SPELL_ID.NAME_TXT", {{"Ring", "Anneau", "Ring"}}},
      {"scen.CKelUnit.NAME_TXT", {{"Sir Cadoc", "Messire Cadoc", "Ritter Cadoc"}}},
      {"scen.NAME_TXT",
       {{"Sir Cadoc", "Messire Cadoc", "Ritter Cadoc"},
        {"Oldmoor", "Vieille-Lande", "Altmoor"},
        {"Ashwell", "Puits-de-Cendre", "Aschenbrunn"},
        {"Aldous Varn", "Aldous Varn", "Aldous Varn, Markgraf von Glutmark und Hohenstein"}}},
      {"scen.name", {{"Amber Vale", "Val d'Ambre", "Bernsteintal"}}},
      {"scen.CKelRuin.TITLE", {}},
  };
  for (const auto& c : cases)
  {
    Texts texts;
    EXPECT_TRUE(shown.Texts(c.kind, texts, error)) << c.kind << ": " << error;
    EXPECT_EQ(texts, c.texts) << c.kind;
  }
  for (const char* unknown : {"GUnits", "GNothing.NAME_TXT"})
  {
    Texts texts;
    EXPECT_FALSE(shown.Texts(unknown, texts, error)) << unknown;
  }
}

// The check names the German name too long for the stack page's name box,
// and no name that fits.
TEST_F(ShownTextsTest, TheCheckNamesATextTooLongForItsControl)
{
  zvtest::WriteFile(m_dir.Path() / "shown.txt", "# script, dialog, control, texts\n"
                                                "Interf DLG_R_C_STACK TXT_UNIT_1 GUnits.NAME_TXT\n"
                                                "Interf DLG_R_C_STACK TXT_UNIT_2 TLeader.*\n");
  const std::string errors = RunCheck();
  EXPECT_NE(
      errors.find("Interf DLG_R_C_STACK TXT_UNIT_1: the German text \"Landwehrmannschaftsf\xC3\xBChrer\" of "
                  "GUnits.NAME_TXT does not fit its 76x36 box"),
      std::string::npos)
      << errors;
  for (const char* fitting : {"Militiaman", "Milizmann", "Squire", "Aldric"})
    EXPECT_EQ(errors.find(std::string("\"") + fitting + "\""), std::string::npos) << fitting << "\n"
                                                                                  << errors;
  EXPECT_NE(errors.find("1 interface content faults"), std::string::npos) << errors;
}
// A message is measured with each text of a placeholder's fill while the
// other placeholders hold their longest text in that language.
TEST_F(ShownTextsTest, AMessageTakesEachFillWithTheLongestOfTheOthers)
{
  ShownTexts shown;
  std::string error;
  ASSERT_TRUE(shown.Load(Path("Globals"), Path("Scenarios"), error)) << error;
  shown.AddTexts({{"X005TA0001", {"level", "niveaux", "Stufe"}},
                  {"X005TA0002", {"Warden %KEEP%", "Gardien %KEEP%", "Wart %KEEP%"}},
                  {"X005TA0003", {"%TOWN%ham", "%TOWN%ville", "%TOWN%heim"}}});
  using Texts = std::vector<ShownTexts::Languages>;
  const ShownTexts::Languages pattern{"%NAME% of %TOWN%", "%NAME% de %TOWN%", "%NAME% aus %TOWN%"};
  const struct
  {
    std::vector<std::string> fills;
    Texts texts;
  } cases[] = {
      // no fill: the message as it stands
      {{}, {pattern}},
      // a word as it stands, and a kind whose longest text differs by language
      {{"%NAME%=Anna", "%TOWN%=scen.CKelVillage.NAME_TXT"},
       {{"Anna of Oldmoor", "Anna de Puits-de-Cendre", "Anna aus Aschenbrunn"},
        {"Anna of Oldmoor", "Anna de Puits-de-Cendre", "Anna aus Aschenbrunn"},
        {"Anna of Oldmoor", "Anna de Vieille-Lande", "Anna aus Altmoor"},
        {"Anna of Ashwell", "Anna de Puits-de-Cendre", "Anna aus Aschenbrunn"}}},
      // a placeholder named twice takes the texts of both fills; an
      // identifier's text
      {{"%NAME%=TLeader.*", "%NAME%=X005TA0001", "%TOWN%=Ulm"},
       {{"Aldric of Ulm", "niveaux de Ulm", "Aldrich aus Ulm"},
        {"Aldric of Ulm", "Aldric de Ulm", "Aldrich aus Ulm"},
        {"level of Ulm", "niveaux de Ulm", "Stufe aus Ulm"},
        {"Aldric of Ulm", "niveaux de Ulm", "Aldrich aus Ulm"}}},
      // a placeholder of a text another placeholder takes is filled in
      // turn
      {{"%NAME%=X005TA0002", "%KEEP%=Ash", "%TOWN%=Ulm"},
       {{"Warden Ash of Ulm", "Gardien Ash de Ulm", "Wart Ash aus Ulm"},
        {"Warden Ash of Ulm", "Gardien Ash de Ulm", "Wart Ash aus Ulm"},
        {"Warden Ash of Ulm", "Gardien Ash de Ulm", "Wart Ash aus Ulm"},
        {"Warden Ash of Ulm", "Gardien Ash de Ulm", "Wart Ash aus Ulm"}}},
      // but a text that holds its own placeholder is put in once
      {{"%NAME%=Anna", "%TOWN%=X005TA0003"},
       {{"Anna of %TOWN%ham", "Anna de %TOWN%ville", "Anna aus %TOWN%heim"},
        {"Anna of %TOWN%ham", "Anna de %TOWN%ville", "Anna aus %TOWN%heim"},
        {"Anna of %TOWN%ham", "Anna de %TOWN%ville", "Anna aus %TOWN%heim"}}},
  };
  for (const auto& c : cases)
  {
    Texts texts;
    EXPECT_TRUE(shown.Assembled(pattern, c.fills, texts, error)) << error;
    EXPECT_EQ(texts, c.texts) << (c.fills.empty() ? std::string("no fill") : c.fills.back());
  }
  for (const char* wrong : {"%NAME%", "=Anna", "%KING%=Anna", "%NAME%=GNothing.NAME_TXT", "%NAME%=X005TA0999",
                            "%NAME%=typed.king"})
  {
    Texts texts;
    error.clear();
    EXPECT_FALSE(shown.Assembled(pattern, {wrong}, texts, error)) << wrong;
    EXPECT_FALSE(error.empty()) << wrong;
  }
}

// The check names the German spell name too long for the spell book's
// title and for a narrow part of the research book's line (it fits the
// 272 pixels the line gives it), and the diplomacy screen's heading that a
// long German lord's name overflows, and nothing that fits.
TEST_F(ShownTextsTest, TheCheckNamesASpellAndAMessageTooLongForTheirControls)
{
  zvtest::WriteFile(m_dir.Path() / "shown.txt",
                    "Interf DLG_CAST_SPELL TXT_SPELL_INFO_2 X005TA0654 %NAME%=GSpells.NAME_TXT\n"
                    "Interf DLG_RESEARCH_SPELL LBOX_SPELL_LIST:60:4:64 X005TA0654 %NAME%=GSpells.NAME_TXT\n"
                    "Interf DLG_RESEARCH_SPELL LBOX_SPELL_LIST:140:4:64 X005TA0654 %NAME%=GSpells.NAME_TXT\n"
                    "Interf DLG_ISO_DIPLO TXT_LABEL1 X005TA0324 %LORDNAME%=scen.CKelPlayer.NAME_TXT\n"
                    "Interf DLG_ITEM TXT_ITEM X005TA0516 %QTY%=99 %ITEM%=GItem.NAME_TXT\n"
                    "Interf DLG_CAPTURE_CITY TXT_MESSAGE %NAME%\\n%LIB% %NAME%=scen.CKelVillage.NAME_TXT "
                    "%LIB%=Taken!\n");
  const std::string errors = RunCheck();
  const char* const refused[] = {
      ("Interf DLG_CAST_SPELL TXT_SPELL_INFO_2: the German text "
       "\"Knochenw\xC3\xA4"
       "chterbeschw\xC3\xB6rungsritualformel\" of X005TA0654 does not fit its 200x64 box"),
      ("Interf DLG_ISO_DIPLO TXT_LABEL1: the German text \"Diplomatie mit Aldous Varn, Markgraf von Glutmark "
       "und Hohenstein\" of X005TA0324 does not fit its 280x18 box"),
      // a list's line 336 pixels wide, the text from 140 to 4 pixels off its sides
      ("Interf DLG_RESEARCH_SPELL LBOX_SPELL_LIST:140:4:64: the German text \"Knochenw\xC3\xA4"
       "chterbeschw\xC3\xB6rungsritualformel\" of X005TA0654 does not fit its 164x64 box"),
      "3 interface content faults",
  };
  for (const char* fault : refused)
    EXPECT_NE(errors.find(fault), std::string::npos) << fault << "\n" << errors;
  for (const char* fitting : {"Raise Bones", "Heilung", "Amulet", "Oldmoor", "Diplomacy with Aldous Varn\""})
    EXPECT_EQ(errors.find(fitting), std::string::npos) << fitting << "\n" << errors;
}

// A line whose fills do not match its message, or whose list line leaves
// the text no room, is a fault of the list.
TEST_F(ShownTextsTest, TheCheckRefusesAFillOfNoPlaceholder)
{
  zvtest::WriteFile(m_dir.Path() / "shown.txt",
                    "Interf DLG_ITEM TXT_ITEM X005TA0516 %KING%=GItem.NAME_TXT\n"
                    "Interf DLG_ITEM TXT_ITEM X005TA9999 %ITEM%=GItem.NAME_TXT\n"
                    "Interf DLG_RESEARCH_SPELL LBOX_SPELL_LIST:300:40:64 X005TA0654 %NAME%=Ash\n");
  const std::string errors = RunCheck();
  for (const char* fault : {"Interf DLG_ITEM TXT_ITEM: the fill %KING%=GItem.NAME_TXT",
                            "Interf DLG_ITEM TXT_ITEM: the message X005TA9999 is in no text table",
                            // margins wider than the list
                            "no control Interf DLG_RESEARCH_SPELL LBOX_SPELL_LIST:300:40:64"})
    EXPECT_NE(errors.find(fault), std::string::npos) << fault << "\n" << errors;
}

// What a player types is measured at its widest: for each letter the box
// lets through, as many of it as the box takes, then the widest letters
// that still go in; without the fonts, as many characters as it takes.
TEST_F(ShownTextsTest, ATypedTextIsTheWidestItsEditBoxTakes)
{
  ShownTexts shown;
  std::string error;
  ASSERT_TRUE(shown.Load(Path("Globals"), Path("Scenarios"), error)) << error;
  using Texts = std::vector<ShownTexts::Languages>;
  const auto has = [](const Texts& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), ShownTexts::Languages{text, text, text}) != texts.end();
  };
  const TypedText& leader = typedtext::kLeaderName;
  Texts texts;
  ASSERT_TRUE(shown.Texts("typed.leader", texts, error)) << error;
  EXPECT_TRUE(has(texts, std::string(static_cast<std::size_t>(leader.length), 'W')));
  // The letters are 6 pixels wide, 'W' 11 and 'i' 3.
  shown.SetWidth(
      [](const std::string& text)
      {
        int width = 0;
        for (const char letter : text)
          width += letter == 'W' ? 11 : letter == 'i' ? 3 : 6;
        return width;
      });
  texts.clear();
  ASSERT_TRUE(shown.Texts("typed.leader", texts, error)) << error;
  const std::size_t ws = static_cast<std::size_t>(leader.width / 11);
  std::string widest(ws, 'W');
  while (static_cast<int>(widest.size()) < leader.length &&
         static_cast<int>(ws) * 11 + static_cast<int>(widest.size() - ws + 1) * 6 <= leader.width)
    widest += 'A';
  EXPECT_TRUE(has(texts, widest)) << widest;
  for (const ShownTexts::Languages& text : texts)
    EXPECT_EQ(text[0].find(' '), std::string::npos) << "no blank: a name with one breaks into lines";
  EXPECT_FALSE(shown.Texts("typed.king", texts, error));
}

// The check refuses an overlong text of each kind it measures beyond the
// game data's names: a typed name or chat line in a control too narrow for
// it, a tooltip the tooltip would cut (one a script gives a button, one the
// programs set), a line of a text list that takes two lines or that a name
// padded with blanks makes too wide, an objective whose words do not fit
// the briefing's scrolling box and a building's name in a cell of the
// capital's building tabs.
TEST_F(ShownTextsTest, TheCheckRefusesAnOverlongTextOfEachNewKind)
{
  const std::string wide(60, 'W');
  zvtest::WriteFile(
      m_dir.Path() / "shown.txt",
      "Interf DLG_R_C_STACK TXT_UNIT_1 typed.chat\n"
      "Interf DLG_LOAD_GAME TLBOX_GAME_LIST:100:0:14 typed.save\n"
      "Interf DLG_ISO TXT_RACE_1:tip %T%~%T% %T%=Landwehrmannschaftsfuehrerkompanie\n"
      "Interf DLG_LOAD_GAME TLBOX_GAME_LIST:0:0:14 %NAME%\\n%NAME% %NAME%=Ash\n"
      "Interf DLG_LOAD_GAME TLBOX_GAME_LIST:0:0:14 %NAME%~1/4 %NAME%=Ash:150\n"
      "Interf DLG_SCENARIO_BRIEFING TXT_TEXT_SCROLL:0:0:4000 X005TA0517 %DESC%=X005TA0518 %NAME%=" +
          wide +
          "\n"
          "Interf DLG_H_FIGHTER TXT_3 GBuild.NAME_TXT\n"
          // and what fits
          "Interf DLG_ISO TXT_RACE_1:tip %T% %T%=Ash\n"
          "Interf DLG_LOAD_GAME TLBOX_GAME_LIST:0:0:14 %NAME%~2/4 %NAME%=Ash:20\n"
          "Interf DLG_SCENARIO_BRIEFING TXT_TEXT_SCROLL:0:0:4000 X005TA0517 %DESC%=X005TA0518 "
          "%NAME%=scen.CKelVillage.NAME_TXT\n");
  // A script's button whose tooltip the tooltip would cut.
  const std::filesystem::path interf = zvtest::RootDir() / "Interf";
  zvtest::WriteFile(m_dir.Path() / "probe.dlg",
                    "DIALOG\tDLG_PROBE,0,0,300,100,1,GI005\nBEGIN\n"
                    "\tBUTTON\tBTN_LONG,8,8,104,32,BMENUN,BMENUH,BMENUP,BMENUD,"
                    "Landwehrmannschaftsfuehrerkompaniestabsquartier,0\n"
                    "\tBUTTON\tBTN_SHORT,108,8,204,32,BMENUN,BMENUH,BMENUP,BMENUD,Ash,0\nEND\n");
  const std::string errors = RunCheck(" Probe=" + Path("probe.dlg") + ":" + (interf / "Interf.dbi").string());
  const struct
  {
    const char* kind;
    std::string fault;
  } cases[] = {
      {"a script's tooltip", "Probe DLG_PROBE BTN_LONG: the English tooltip "
                             "\"Landwehrmannschaftsfuehrerkompaniestabsquartier\" is cut"},
      {"a chat line", "of typed.chat does not fit its 76x36 box"},
      {"a saved game's name", "of typed.save does not fit its 124x14 box"},
      {"a tooltip",
       "the English text \"Landwehrmannschaftsfuehrerkompanie Landwehrmannschaftsfuehrerkompanie\" of "
       "%T%~%T% does not fit its tooltip"},
      {"two lines in a list's line",
       "the English text \"Ash\\nAsh\" of %NAME%\\n%NAME% does not fit its 224x14 box"},
      {"a name padded to 150 characters",
       "the English text \"Ash" + std::string(147, ' ') + " 1/4\" of %NAME%~1/4"},
      {"an objective", "Occupy the city of " + wide + "."},
      {"a building", "the German text \"Knochenw\xC3\xA4"
                     "chterbeschw\xC3\xB6rungsritualformel\" of GBuild.NAME_TXT does not fit its 100x30 box"},
  };
  for (const auto& c : cases)
    EXPECT_NE(errors.find(c.fault), std::string::npos) << c.kind << "\n" << errors;
  for (const char* fitting : {"\"Ash\" of %T%", "tooltip \"Ash\"", "Oldmoor", "Militiaman", "2/4"})
    EXPECT_EQ(errors.find(fitting), std::string::npos) << fitting << "\n" << errors;
}
}

// A computer lord's chat line shows in the box beside the lord's portrait,
// which breaks it at its blanks: a long sentence fits (it is wider than a
// row of the chat's list), a word wider than the box does not.
TEST_F(ShownTextsTest, TheCheckRefusesAComputerChatLineWithAWordWiderThanItsBox)
{
  const std::string sentence = "Together we shall bring order to these lands and to the rivers too";
  const std::string word(40, 'W');
  Table("TAiMsg", "RACE_ID:C:10,MSG_CAT:N:5,ENGLISH:C:80,FRENCH:C:80,GERMAN:C:80\n"
                  "G000RR0001,1," +
                      sentence + "," + sentence + "," + sentence + "\nG000RR0001,2,Ash,Ash," + word + "\n");
  zvtest::WriteFile(m_dir.Path() / "shown.txt",
                    "Interf DLG_CHAT_AI TXT_MESSAGE X005TA0606 %NAME%=Edda %RACE%=Crown %MSG%=TAiMsg.*\n");
  const std::string errors = RunCheck();
  EXPECT_NE(errors.find("Interf DLG_CHAT_AI TXT_MESSAGE: the German text \"Edda (Crown) sagt:\\n" + word +
                        "\" of X005TA0606 does not fit its 336x110 box"),
            std::string::npos)
      << errors;
  EXPECT_EQ(errors.find(sentence), std::string::npos) << errors;
  EXPECT_NE(errors.find("1 interface content faults"), std::string::npos) << errors;
}
