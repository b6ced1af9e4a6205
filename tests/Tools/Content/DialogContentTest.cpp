// The interface content tools: the stand-in pictures of a script and the
// check that fails the build on scripts, pictures, texts and bindings.
#include "Content/Check/DialogContent.h"
#include "Content/Check/CTextFit.h"
#include "Content/Check/CodePictures.h"
#include "Content/Check/ListReach.h"
#include "Content/Tables/DbfTools.h"
#include "Engine/Images/ImageDb.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// One dialog without faults that two tests build on. Rectangles are left, top, right, bottom, so
// BTN_OK measures 60-10 by 30-10, or 50x20. The expected picture sizes and the box named in the
// check's fault text both follow from these numbers, so they must change together.
const char* const kGoodScript = "DIALOG\tDLG_GOOD,0,0,200,100,1,GOODBACK\nBEGIN\n"
                                "\tBUTTON\tBTN_OK,10,10,60,30,BOKN,BOKH,BOKP,BOKD,X005TA0001,0\n"
                                "\tSCROLL\tSCRL_A,180,0,196,90,SCRTRACK,SCRTHUMB,,\n"
                                "\tTEXT\tTXT_INFO,10,40,170,90,0,0,0,0,0,0,,\nEND\n\n";

// Runs a tool and answers its exit status and what it wrote to stderr.
std::pair<int, std::string> RunTool(const std::string& tool, const std::string& arguments,
                                    const std::filesystem::path& errors)
{
  // The error output goes to a file so that a test can search it; the normal output is dropped.
  const std::string command =
      zvtest::ToolPath(tool).string() + " " + arguments + " 2> " + errors.string() + " > /dev/null";
  // This is the status as std::system gives it, not a decoded exit code, so callers only compare
  // it with 0.
  const int status = std::system(command.c_str());
  return {status, zvtest::ReadFile(errors)};
}

class DialogContentTest : public ::testing::Test
{
protected:
  // Puts the header row above the given rows and builds Tapp.dbf, the table handed to dlgcheck.
  // ASSERT_TRUE needs a function that returns void, and when it fails it leaves only this helper,
  // not the test that called it.
  void WriteTexts(const std::string& rows)
  {
    zvtest::WriteFile(m_dir / "Tapp.csv", "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n" + rows);
    std::string error;
    ASSERT_TRUE(BuildDbfFromCsv((m_dir / "Tapp.dbf").string(), {(m_dir / "Tapp.csv").string()}, error))
        << error;
  }
  std::string Path(const char* name) { return (m_dir / name).string(); }

  zvtest::TempDir m_dir;
};
}

TEST_F(DialogContentTest, PicturesAreListedOnceAtTheSizeOfTheirFirstUse)
{
  zvtest::WriteFile(m_dir / "a.dlg", kGoodScript);
  CDialogScript script;
  std::string error;
  ASSERT_TRUE(script.Load(Path("a.dlg"), error)) << error;
  const std::vector<SScriptPicture> pictures = script.Pictures();
  struct Case
  {
    const char* name;
    int width;
    int height;
    bool button;
  };
  // The order is that of the script. The dialog's picture takes the whole 200x100 and the four
  // button pictures 50x20. The scroll track is 196-180 = 16 wide and 90 high, while the thumb is a
  // square of the track's width. The zeros and empty fields of the other entries add no picture.
  const Case expected[] = {{"GOODBACK", 200, 100, false}, {"BOKN", 50, 20, true}, {"BOKH", 50, 20, true},
                           {"BOKP", 50, 20, true},        {"BOKD", 50, 20, true}, {"SCRTRACK", 16, 90, false},
                           {"SCRTHUMB", 16, 16, false}};
  ASSERT_EQ(pictures.size(), std::size(expected));
  for (std::size_t i = 0; i < pictures.size(); ++i)
  {
    EXPECT_EQ(pictures[i].name, expected[i].name);
    EXPECT_EQ(pictures[i].width, expected[i].width) << expected[i].name;
    EXPECT_EQ(pictures[i].height, expected[i].height) << expected[i].name;
    EXPECT_EQ(pictures[i].button, expected[i].button) << expected[i].name;
  }
  // The dialog is found although its name is given in lower case here.
  EXPECT_TRUE(script.HasControl("dlg_good", "BTN_OK"));
  EXPECT_FALSE(script.HasControl("DLG_GOOD", "BTN_NO"));
  EXPECT_TRUE(script.Faults().empty());
}

TEST_F(DialogContentTest, FaultsOfScriptsAreNamed)
{
  // Three faults in one script: a text whose right edge, 101, passes the dialog's 100 by one, a
  // keyword that is not known, and a block that starts with BUTTON. Load still succeeds, because
  // such faults are collected for Faults and do not stop the reading.
  zvtest::WriteFile(m_dir / "b.dlg", "DIALOG\tDLG_WIDE,0,0,100,100,0\nBEGIN\n"
                                     "\tTEXT\tTXT_A,0,0,101,10,0,0,0,0,0,0,,\nEND\n"
                                     "DIALOG\tDLG_KNOB,0,0,100,100,0\nBEGIN\n\tKNOB\tKNB_A,0,0,1,1\nEND\n"
                                     "BUTTON\tBTN_ALONE,0,0,1,1\nEND\n");
  CDialogScript script;
  std::string error;
  ASSERT_TRUE(script.Load(Path("b.dlg"), error)) << error;
  // The faults come in the order of the block names, not of the script, where DLG_WIDE stands
  // first.
  const std::vector<std::string> expected = {
      "BTN_ALONE: the block is not a DIALOG", "DLG_KNOB: unknown keyword 'KNOB'",
      "DLG_WIDE: TXT_A (0, 0, 101, 10) lies outside the dialog (0, 0, 100, 100)"};
  EXPECT_EQ(script.Faults(), expected);
}

TEST_F(DialogContentTest, ControlsOnTheSameSpotAreFaultsUnlessANestedDialogHoldsThem)
{
  // TXT_A and BTN_B share the area from 90 to 100 across and 10 to 20 down, so they clash. RAD_D
  // has no rectangle of its own and only names BTN_B, which is no fault. IMG_E lies wholly inside
  // DLG_INNER and is accepted, while IMG_F starts at 30, above the nested dialog's top at 40, and
  // so only partly lies in it.
  zvtest::WriteFile(m_dir / "c.dlg", "DIALOG\tDLG_CROWDED,0,0,200,100,0\nBEGIN\n"
                                     "\tTEXT\tTXT_A,0,0,100,20,0,0,0,0,0,0,,\n"
                                     "\tBUTTON\tBTN_B,90,10,150,30,BOKN,BOKH,BOKP,BOKD,,0\n"
                                     // Edges that touch do not overlap.
                                     "\tTEXT\tTXT_C,150,0,200,20,0,0,0,0,0,0,,\n"
                                     "\tRADIO\tRAD_D,BTN_B\n"
                                     "\tDIALOG\tDLG_INNER,0,40,200,100,0\n"
                                     "\tIMAGE\tIMG_E,10,50,60,90,,,0,0,0\n"
                                     "\tIMAGE\tIMG_F,150,30,200,60,,,0,0,0\nEND\n");
  CDialogScript script;
  std::string error;
  ASSERT_TRUE(script.Load(Path("c.dlg"), error)) << error;
  const std::vector<std::string> expected = {
      "DLG_CROWDED: TXT_A (0, 0, 100, 20) overlaps BTN_B (90, 10, 150, 30)",
      "DLG_CROWDED: DLG_INNER (0, 40, 200, 100) overlaps IMG_F (150, 30, 200, 60)"};
  EXPECT_EQ(script.Faults(), expected);
  // The rectangle comes back with the numbers of the script, not counted from the corner of the
  // nested dialog that holds IMG_E.
  RECT rect{};
  EXPECT_TRUE(script.FindControlRect("DLG_CROWDED", "IMG_E", rect));
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.bottom, 90);
  EXPECT_FALSE(script.FindControlRect("DLG_CROWDED", "IMG_G", rect));
}

TEST(TextFitTest, ATextFitsWhenNoWordIsCutAndNoLineFallsBelowTheBox)
{
  // The fonts are those of the installed Interf folder, so the results depend on their real letter
  // widths.
  CTextFit fit;
  std::string error;
  ASSERT_TRUE(fit.Load((zvtest::RootDir() / "Interf").string(), error)) << error;
  // The boxes differ in one measure at a time. At 60 wide "Sound effects" needs two lines, which
  // fit into a height of 40 but not of 20. "Einstellungen" has no blank to wrap at, so a height of
  // 100 does not help it. The doubled backslash puts a backslash and an n into the text, and the
  // fit takes that pair as a line break.
  const struct
  {
    const char* name;
    RECT box;
    const char* text;
    bool fits;
  } cases[] = {
      {"a short label", {0, 0, 160, 20}, "Sound effects", true},
      {"words wrap onto a second line", {0, 0, 60, 40}, "Sound effects", true},
      {"the second line falls below", {0, 0, 60, 20}, "Sound effects", false},
      {"a word wider than the box", {0, 0, 30, 100}, "Einstellungen", false},
      {"a line break of its own", {0, 0, 160, 20}, "Level 2\\nArmour", false},
      {"nothing", {0, 0, 10, 10}, "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fit.Fits(c.box, c.text), c.fits) << c.name;
}

TEST_F(DialogContentTest, TheCheckPassesGoodContentAndNamesEveryFault)
{
  zvtest::WriteFile(m_dir / "good.dlg", kGoodScript);
  // X005TA0002 has no French text and X005TA0004 is too long for the button. Neither disturbs the
  // first check, which is only given X005TA0001; the second check asks for both.
  WriteTexts("X005TA0001,Close,Fermer,Schließen\nX005TA0002,Yes,,Ja\n"
             "X005TA0004,A very long label,Une très longue étiquette,Eine sehr lange Aufschrift\n");
  const std::string images = Path("good.dbi");
  // The pictures in French, the button with its words; a table without the
  // button's key fails the tool with the picture's name.
  const char kBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Without this font no labels can be drawn. The skip leaves the test here, so the dlgcheck runs
  // below, which need the picture database, are left out too.
  if (!std::filesystem::exists(kBold))
    GTEST_SKIP() << "DejaVu is not installed";
  // Besides the script's, the pictures the list names for the set "Main"
  // (and not those of another set).
  zvtest::WriteFile(m_dir / "pictures.txt", "# set, name, size\nMain CODEPIC 20x10\nOther ELSEPIC 8x8\n");
  // Everything after the output file is the same for both runs of dlgimages. The last argument is
  // a picture list, marked by @, followed by the set to take from it.
  const std::string imageTools = (zvtest::SourceDir() / "Content/Pictures/Zorvath.pal").string() + " - " +
                                 Path("Labels.csv") + " FRENCH " + kBold + " " + Path("good.dlg") + " @" +
                                 Path("pictures.txt") + ":Main";
  // This table has the key YES only. The button's pictures, BOKN and the others, need the key OK,
  // so this run must fail; the next one gets a table with that key.
  zvtest::WriteFile(m_dir / "Labels.csv", "KEY,ENGLISH,FRENCH,GERMAN\nYES,Yes,Oui,Ja\n");
  auto [unlabelled, unlabelledErrors] =
      RunTool("dlgimages", Path("bad.dbi") + " " + imageTools, m_dir / "images.err");
  EXPECT_NE(unlabelled, 0);
  EXPECT_NE(unlabelledErrors.find("the button picture BOKN names no key"), std::string::npos)
      << unlabelledErrors;
  zvtest::WriteFile(m_dir / "Labels.csv", "KEY,ENGLISH,FRENCH,GERMAN\nOK,OK,D'accord,Gut\n");
  auto [made, madeErrors] = RunTool("dlgimages", images + " " + imageTools, m_dir / "images.err");
  ASSERT_EQ(made, 0) << madeErrors;
  ImageDb db(images.c_str());
  ASSERT_TRUE(db.IsOk());
  // Only the answer of ReadHeader matters here, as it tells whether the picture is stored; the
  // bytes are not looked at.
  uint8_t header[16];
  EXPECT_TRUE(db.ReadHeader(header, "GOODBACK"));
  EXPECT_TRUE(db.ReadHeader(header, "CODEPIC"));
  EXPECT_FALSE(db.ReadHeader(header, "ELSEPIC"));

  // A binding may end with the text its control shows, which is then also measured against the
  // control's box. The one for BTN_OK leaves it out.
  zvtest::WriteFile(m_dir / "bindings.txt",
                    "# script, dialog, control\nMain DLG_GOOD BTN_OK\nMain DLG_GOOD TXT_INFO X005TA0001\n");
  zvtest::WriteFile(m_dir / "texts.txt", "X005TA0001\n");
  const std::string fonts = (zvtest::RootDir() / "Interf").string();
  // Both checks share these arguments. The files keep their paths and are rewritten between the
  // runs, so the second check reads the new contents.
  const std::string fixed =
      "--fonts " + fonts + " --pictures " + Path("pictures.txt") + " " + Path("Tapp.dbf") + " ";
  // The last argument ties the script name used in the bindings to its script file and its picture
  // database.
  auto [good, goodErrors] = RunTool("dlgcheck",
                                    fixed + Path("bindings.txt") + " " + Path("texts.txt") +
                                        " Main=" + Path("good.dlg") + ":" + images,
                                    m_dir / "good.err");
  EXPECT_EQ(good, 0) << goodErrors;

  // A binding the script lacks, a text the table lacks, one without its
  // French text, a picture the database lacks and one the code asks for
  // all fail the check.
  zvtest::WriteFile(m_dir / "pictures.txt", "Main CODEPIC 20x10\nMain LOSTPIC 30x30\n");
  zvtest::WriteFile(m_dir / "bindings.txt",
                    "Main DLG_GOOD BTN_NO\nMain DLG_NONE BTN_OK\nMain DLG_GOOD BTN_OK X005TA0004\n");
  zvtest::WriteFile(m_dir / "texts.txt", "X005TA0002\nX005TA0003\n");
  // The database was made from good.dlg and the earlier picture list, so it has neither NEWBACK,
  // which this added dialog asks for, nor LOSTPIC.
  zvtest::WriteFile(m_dir / "more.dlg",
                    std::string(kGoodScript) + "DIALOG\tDLG_MORE,0,0,10,10,1,NEWBACK\nBEGIN\nEND\n");
  auto [bad, badErrors] = RunTool("dlgcheck",
                                  fixed + Path("bindings.txt") + " " + Path("texts.txt") +
                                      " Main=" + Path("more.dlg") + ":" + images,
                                  m_dir / "bad.err");
  EXPECT_NE(bad, 0);
  // The entries are parts of messages and may appear in any order. The last one is the total, so a
  // fault that is added or lost changes it even if its own words are not looked for here. The box
  // of 50x20 is BTN_OK's size in the script.
  for (const char* fault :
       {"the picture NEWBACK is not in", "the dialog DLG_GOOD has no control BTN_NO",
        "the dialog DLG_NONE has no control BTN_OK", "the text X005TA0002 has no French text",
        "the text X005TA0003 is not in the interface text table",
        "Main DLG_GOOD BTN_OK: the English text of X005TA0004 \"A very long label\" does not fit its 50x20 "
        "box",
        "the picture LOSTPIC that the code asks for is not in the set Main", "9 interface content faults"})
    EXPECT_NE(badErrors.find(fault), std::string::npos) << fault << "\n" << badErrors;
}

// A list whose entries can outnumber its rows needs its previous and next
// buttons, written above it: the list finds them when it is made.
TEST_F(DialogContentTest, AListThatCanHoldMoreThanItsRowsNeedsItsScrollButtons)
{
  // Four lists that differ in their buttons: LBOX_SCROLLED names two written above it, LBOX_BARE
  // and TLBOX_TEXTS name none, and LBOX_LATE names BTN_LATE, which the script only writes after
  // it.
  zvtest::WriteFile(m_dir / "lists.dlg", "DIALOG\tDLG_LISTS,0,0,200,300,0\nBEGIN\n"
                                         "\tBUTTON\tBTN_UP,160,10,184,34,SUPN,SUPH,SUPP,SUPD,,0\n"
                                         "\tBUTTON\tBTN_DOWN,160,46,184,70,SDOWNN,SDOWNH,SDOWNP,SDOWND,,0\n"
                                         "\tLBOX\tLBOX_SCROLLED,10,10,150,70,20,BTN_UP,BTN_DOWN,,\n"
                                         "\tLBOX\tLBOX_BARE,10,80,150,140,20,,,,\n"
                                         "\tLBOX\tLBOX_LATE,10,150,150,210,20,BTN_LATE,BTN_DOWN,,\n"
                                         "\tBUTTON\tBTN_LATE,160,150,184,174,SUPN,SUPH,SUPP,SUPD,,0\n"
                                         "\tTLBOX\tTLBOX_TEXTS,10,220,150,290,,,,\n"
                                         "END\n");
  CDialogScript script;
  std::string error;
  ASSERT_TRUE(script.Load(Path("lists.dlg"), error)) << error;
  // Kept by name so that the cases below can pick their list. Asking a map for an unknown name
  // would add an empty entry, so the number of lists is checked before the first lookup.
  std::map<std::string, SScriptList> lists;
  for (const SScriptList& list : script.Lists())
    lists[list.name] = list;
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists["LBOX_SCROLLED"].previous, "BTN_UP");
  EXPECT_EQ(lists["LBOX_SCROLLED"].next, "BTN_DOWN");
  EXPECT_EQ(lists["TLBOX_TEXTS"].keyword, "TLBOX");
  // LBOX_BARE is 140-80 = 60 high and its own row height of 20 gives 3 rows; the 14 passed in does
  // not count for it. TLBOX_TEXTS states no height, so its 290-220 = 70 is divided by 14, which
  // gives 5.
  EXPECT_EQ(ListReach::Rows(lists["LBOX_BARE"], 14), 3);
  EXPECT_EQ(ListReach::Rows(lists["TLBOX_TEXTS"], 14), 5);

  struct Case
  {
    const char* list;
    int most;
    const char* fault; // a part of the fault, or empty for none
  };
  // The limit is tried from both sides: as many entries as rows need no buttons, one more does.
  // With both buttons in place any number is fine. LBOX_LATE is at fault even with a single entry,
  // since a button the list cannot find is wrong however few entries there are.
  const Case cases[] = {
      {"LBOX_BARE", 3, ""},
      {"LBOX_BARE", 4,
       "DLG_LISTS LBOX_BARE: shows 3 rows of up to 4 entries but has no previous and next buttons"},
      {"LBOX_BARE", ListReach::kAny, "shows 3 rows of any number of entries"},
      {"LBOX_SCROLLED", ListReach::kAny, ""},
      {"LBOX_SCROLLED", 40, ""},
      {"LBOX_LATE", 1, "the scroll button BTN_LATE is no button written above the list"},
      {"TLBOX_TEXTS", 5, ""},
      {"TLBOX_TEXTS", 6, "shows 5 rows of up to 6 entries"},
  };
  for (const Case& c : cases)
  {
    const SScriptList& list = lists[c.list];
    const std::string fault = ListReach::Fault(list, ListReach::Rows(list, 14), c.most);
    // An empty expectation needs its own branch, because searching for an empty text succeeds in
    // every string and would let any fault pass.
    if (*c.fault == '\0')
      EXPECT_EQ(fault, "") << c.list << " " << c.most;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.list << " " << c.most << ": " << fault;
  }
}

// The most entries of a list as the game data tables bound them.
TEST_F(DialogContentTest, TheMostEntriesOfAListComeFromTheTables)
{
  // R1 has three soldiers, with a gap before the last, and R2 has four. The answer for soldiers is
  // the most of one race, 4, and not the five different names in both rows. The 5 for leaders is
  // R2's four and its noble.
  zvtest::WriteFile(m_dir / "Grace.csv",
                    "RACE_ID:C:10,NOBLE:C:10,SOLDIER_1:C:10,SOLDIER_2:C:10,SOLDIER_3:C:10,SOLDIER_4:C:10,"
                    "SOLDIER_5:C:10,LEADER_1:C:10,LEADER_2:C:10,LEADER_3:C:10,LEADER_4:C:10\n"
                    "R1,N1,S1,S2,,,S5,L1,,,\n"
                    "R2,N2,S1,S2,S3,S4,,L1,L2,L3,L4\n");
  zvtest::WriteFile(m_dir / "GSpells.csv", "SPELL_ID:C:10,LEVEL:N:5,SUMMON:C:10\n"
                                           "A,1,\nB,1,U1\nC,2,\nD,1,\nE,3,U2\n");
  std::string error;
  ASSERT_TRUE(BuildDbfFromCsv(Path("Grace.dbf"), {Path("Grace.csv")}, error)) << error;
  ASSERT_TRUE(BuildDbfFromCsv(Path("GSpells.dbf"), {Path("GSpells.csv")}, error)) << error;
  ListReach reach(m_dir.Path().string());
  struct Case
  {
    const char* kind;
    int most;
  };
  // A plain number stands for itself. GSpells counts all five rows, and GSpells?SUMMON only those
  // where that column is filled, B and E.
  const Case cases[] = {{"12", 12},     {"any", ListReach::kAny}, {"race.soldiers", 4}, {"race.leaders", 5},
                        {"GSpells", 5}, {"GSpells?SUMMON", 2},    {"GSpells/LEVEL", 3}};
  for (const Case& c : cases)
  {
    // Starts at a value that is none of the counts expected, so a call that answers true without
    // setting it is noticed.
    int most = -2;
    EXPECT_TRUE(reach.Most(c.kind, most, error)) << c.kind << ": " << error;
    EXPECT_EQ(most, c.most) << c.kind;
  }
  // Each of these must be refused, not read as zero or as any number: a table that is not in the
  // folder, a slash with no column after it, a kind that is not known and an empty text.
  for (const char* bad : {"GNone", "GSpells/", "typed.save", ""})
  {
    int most = 0;
    EXPECT_FALSE(reach.Most(bad, most, error)) << bad;
  }
}

TEST_F(DialogContentTest, AListOfPicturesWithABadLineIsRefused)
{
  struct Case
  {
    const char* line;
    bool good;
  };
  // A line must be a set, a name and a size and nothing more. Zero is no valid width, and
  // characters left over after the height spoil the line. A remark is accepted and skipped.
  const Case cases[] = {{"Interf SITE0002 136x150", true},   {"# a remark", true},
                        {"Interf SITE0002", false},          {"Interf SITE0002 136x150 more", false},
                        {"Interf SITE0002 136", false},      {"Interf SITE0002 0x150", false},
                        {"Interf SITE0002 136x150px", false}};
  for (const Case& c : cases)
  {
    zvtest::WriteFile(m_dir / "pictures.txt", std::string(c.line) + "\n");
    std::vector<SCodePicture> pictures;
    std::string error;
    EXPECT_EQ(codepictures::Read(Path("pictures.txt"), pictures, error), c.good) << c.line;
    if (!c.good)
      EXPECT_NE(error.find("pictures.txt:1: a line needs"), std::string::npos) << error;
  }
  std::vector<SCodePicture> none;
  std::string error;
  // A file that is not there is an error and not an empty list; otherwise a wrong path would look
  // like a set that needs no pictures.
  EXPECT_FALSE(codepictures::Read(Path("absent.txt"), none, error));
}

TEST(CodePicturesTest, ASetCoversItsLanguagesAndNothingElse)
{
  // SITE0002 is not among the stored names, so it is reported for Interf and for the same set with
  // a language ending. The empty answers for MenusFR and Terramaker show that another set's lost
  // picture is not held against them.
  const std::vector<SCodePicture> all = {{"Interf", "SITE0002", 10, 10}, {"Menus", "LOGOH", 28, 28}};
  const std::set<std::string> stored = {"LOGOH"};
  for (const char* set : {"Interf", "InterfFR", "InterfDE"})
  {
    const std::vector<std::string> faults = codepictures::Missing(all, set, stored);
    ASSERT_EQ(faults.size(), 1u) << set;
    EXPECT_NE(faults[0].find("SITE0002"), std::string::npos);
  }
  EXPECT_TRUE(codepictures::Missing(all, "MenusFR", stored).empty());
  EXPECT_TRUE(codepictures::Missing(all, "Terramaker", stored).empty());
}

// Every name the game's and the editor's code hands to the interface's
// picture lookups as it stands in the source is in the list the pictures
// are drawn from and checked against.
TEST(CodePicturesTest, TheListHoldsEveryPictureTheCodeNames)
{
  std::vector<SCodePicture> listed;
  std::string error;
  ASSERT_TRUE(
      codepictures::Read((zvtest::SourceDir() / "Content/Interface/Pictures.txt").string(), listed, error))
      << error;
  // The set is left aside: a name counts as listed whichever set it stands in.
  std::set<std::string> names;
  for (const SCodePicture& picture : listed)
    names.insert(picture.name);
  // The second group takes the rest of the line after the opening parenthesis. Lines are matched
  // one at a time, so a name is only seen when it stands on the same line as the call.
  const std::regex call(R"((GetInterfImage|->LoadImage)\((.*))");
  const std::regex quoted("\"([A-Z0-9_]+)\"");
  int found = 0;
  for (const char* root : {"Code", "Tools/Terramaker", "Libraries/Interface"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(zvtest::SourceDir() / root))
    {
      if (entry.path().extension() != ".cpp")
        continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);)
      {
        std::smatch match;
        // The plain search is a quick filter before the slower pattern. Both function names in the
        // pattern end in "Image(", so it drops no line the pattern would match.
        if (line.find("Image(") == std::string::npos || !std::regex_search(line, match, call))
          continue;
        // The name is the first argument (a second one names who asks).
        const std::string arguments = match[2].str().substr(0, match[2].str().find(','));
        // One argument can hold several names, as when a condition chooses between two pictures,
        // so each quoted name is checked.
        for (std::sregex_iterator it(arguments.begin(), arguments.end(), quoted), end; it != end; ++it)
        {
          ++found;
          EXPECT_TRUE(names.count((*it)[1])) << entry.path().string() << ": " << (*it)[1];
        }
      }
    }
  // Guards against an empty pass: if the pattern no longer matched the code, no name would be
  // checked and the test would still succeed.
  EXPECT_GT(found, 0);
}

// Texts of the installed table that screens show, each worded for its own
// screen: in English a word it must hold and, where one belongs to another
// screen or situation, a wording it must not use; in every language the
// placeholders its screen fills.
TEST(InterfaceTextsTest, EachScreensTextSaysWhatItsScreenMeans)
{
  std::map<std::string, std::vector<std::string>> texts;
  std::string error;
  ASSERT_TRUE(ReadInterfaceTexts((zvtest::RootDir() / "Interf" / "Tapp.dbf").string(), texts, error))
      << error;
  // The words in holds and never are looked for in the English text only, while placeholder must
  // be in all three languages. Null means there is nothing to check. For X005TA0606 the %NAME%
  // stands in holds, so it is required in English alone, but %MSG% in each language.
  const struct
  {
    const char* id;
    const char* screen;
    const char* holds;
    const char* never;
    const char* placeholder;
  } cases[] = {
      {"X005TA0086", "naming a newly hired leader", "name", "code", nullptr},
      {"X005TA0156", "picking up or dropping a bag", "pick up", nullptr, nullptr},
      {"X005TA0582", "a game saved, also by a single player", "saved", "host", "%SAVEGAME%"},
      {"X005TA0298", "a leader carried on with none or one item", "item", "and %NUMBER% of three",
       "%NUMBER%"},
      {"X005TA0606", "a computer player's message", "%NAME%", "has taken a city", "%MSG%"},
  };
  for (const auto& c : cases)
  {
    const auto found = texts.find(c.id);
    // Both this and the size must hold before the texts are read, since the next lines use the
    // entry found and its first text, the English one.
    ASSERT_NE(found, texts.end()) << c.id;
    ASSERT_EQ(found->second.size(), 3u) << c.id;
    const std::string& english = found->second[0];
    EXPECT_NE(english.find(c.holds), std::string::npos) << c.screen << ": " << english;
    // The null must be caught first, because find may not be given a null pointer.
    if (c.never != nullptr)
      EXPECT_EQ(english.find(c.never), std::string::npos) << c.screen << ": " << english;
    for (const std::string& text : found->second)
      if (c.placeholder != nullptr)
        EXPECT_NE(text.find(c.placeholder), std::string::npos) << c.screen << ": " << text;
  }
}
