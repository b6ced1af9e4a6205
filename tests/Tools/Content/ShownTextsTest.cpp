// The names of the game data and the scenarios that the programs put into
// controls, and the content check that measures each in its control.
#include "Content/Check/ShownTexts.h"
#include "Content/Tables/DbfTools.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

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
                     "cuyer,Landwehrmannschaftsf\xC3\xBChrer\n");
    Table(
        "GUnits",
        "UNIT_ID:C:10,NAME_TXT:C:10\nG000UU1011,X100TA1011\nG000UU1012,X100TA1012\nG000UU1013,X100TA1099\n");
    Table("TLeader", "RACE_ID:C:10,ENGLISH:C:30,FRENCH:C:30,GERMAN:C:30,SEX_M:L:1\n"
                     "G000RR0001,Aldric,Aldric,Aldrich,T\n");
    std::string terrain;
    for (int row = 0; row < 48; ++row)
      terrain += std::string(48, '.') + "\n";
    zvtest::WriteFile(
        m_dir.Path() / "Scenarios" / "a.scen",
        "scenario 1\nsize 48\nterrain\n" + terrain +
            "end\nobject CKelUnit @UN1\nNAME_TXT Sir Cadoc | Ritter Cadoc | Messire Cadoc\nend\n"
            "object CKelVillage @FO1\nNAME_TXT Oldmoor | Altmoor | Vieille-Lande\nend\n");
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
      {"scen.CKelUnit.NAME_TXT", {{"Sir Cadoc", "Messire Cadoc", "Ritter Cadoc"}}},
      {"scen.NAME_TXT",
       {{"Sir Cadoc", "Messire Cadoc", "Ritter Cadoc"}, {"Oldmoor", "Vieille-Lande", "Altmoor"}}},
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
  const std::filesystem::path interf = zvtest::RootDir() / "Interf";
  zvtest::WriteFile(m_dir.Path() / "shown.txt", "# script, dialog, control, texts\n"
                                                "Interf DLG_R_C_STACK TXT_UNIT_1 GUnits.NAME_TXT\n"
                                                "Interf DLG_R_C_STACK TXT_UNIT_2 TLeader.*\n");
  zvtest::WriteFile(m_dir.Path() / "none.txt", "");
  const std::string command = zvtest::ToolPath("dlgcheck").string() + " --shown " + Path("shown.txt") + " " +
                              Path("Globals") + " " + Path("Scenarios") + " --fonts " + interf.string() +
                              " " + (interf / "Tapp.dbf").string() + " " + Path("none.txt") + " " +
                              Path("none.txt") + " Interf=" + (interf / "Interf.dlg").string() + ":" +
                              (interf / "Interf.dbi").string() + " 2> " + Path("errors.txt") + " > /dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  const std::string errors = zvtest::ReadFile(m_dir.Path() / "errors.txt");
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
}
