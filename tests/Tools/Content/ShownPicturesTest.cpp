// The content check of the pictures the programs put into image controls
// and list cells: each is measured against its box in every language's
// layout, and the built content passes it.
#include "Content/Art/ArtDatabase.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Check/CShownPictures.h"
#include "Content/Check/DialogContent.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Two pictures boxes of 40 x 40, a list of 30 x 30 cells and a list of
// lines 100 wide and 25 high.
const char* const kBoxScript = "DIALOG\tDLG_A,0,0,300,200,1,ABACK\nBEGIN\n"
                               "\tIMAGE\tIMG_ONE,0,0,40,40,,,0,0,0\n"
                               "\tIMAGE\tIMG_TWO,40,0,80,40,,,0,0,0\n"
                               "\tMCLBOX\tMLBOX_CELLS,0,100,180,190,30,30,,,,,,\n"
                               "\tLBOX\tLBOX_LINES,200,100,300,190,25,,,,\n"
                               "END\n\n";

// One line of the list, already split into words, with the faults the check should return for it.
// The first test puts the layout's name before each fault, while the second compares the strings
// as they stand.
struct SShownPicturesCase
{
  const char* what;
  // Script, dialog, control and kind of pictures, in that order. A control followed by ":cell"
  // means one cell or line of a list instead of the whole box.
  std::vector<std::string> row;
  // The faults, each in the English and then the French layout.
  std::vector<std::string> faults;
};

// Gives each test a small content tree of its own: one script and one database of three pictures.
// Against a 40x40 box SMALL (20x20) fits, WIDE (80x20) fails only by its width and TALL (20x80)
// only by its height, so a fault shows which side was measured.
class ShownPicturesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CMasterPalette palette;
    std::string error;
    // A failed ASSERT in SetUp keeps the test body from running, so no test measures half-built
    // content.
    ASSERT_TRUE(palette.Load((zvtest::SourceDir() / "Content" / "Pictures" / "Zorvath.pal").string(), error))
        << error;
    const auto solid = [&palette](int width, int height)
    {
      SRgbaPicture picture = MakePicture(width, height);
      // Makes each pixel opaque: the fourth byte of every RGBA group is its alpha, hence the start
      // at 3 and the step of 4.
      for (size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
      return IndexWithPalette(picture, palette);
    };
    fs::create_directory(m_dir.Path() / "Imgs1");
    // The rows name this database as "kelmora.dbi", without its folder, so the check has to find
    // it under Imgs1 of the root it is given.
    ASSERT_TRUE(WriteArtDatabase((m_dir.Path() / "Imgs1" / "kelmora.dbi").string(),
                                 {{"SMALL", solid(20, 20)}, {"WIDE", solid(80, 20)}, {"TALL", solid(20, 80)}},
                                 palette.Screen(), error))
        << error;
    zvtest::WriteFile(m_dir.Path() / "a.dlg", kBoxScript);
    ASSERT_TRUE(m_script.Load((m_dir.Path() / "a.dlg").string(), error)) << error;
  }

  zvtest::TempDir m_dir;
  // The tests hand the check a pointer to this script; as a member it outlives the check, which is
  // local to each test body.
  CDialogScript m_script;
};
}

// The same script stands in for both languages, so each fault must come once for Interf and once
// for InterfFR. Menus holds the same dialog too, but a row that names Interf must bring no fault
// from it.
TEST_F(ShownPicturesTest, APictureLargerThanItsBoxIsRefusedInEachLanguagesLayout)
{
  const SShownPicturesCase cases[] = {
      {"a picture inside its box", {"Interf", "DLG_A", "IMG_ONE", "kelmora.dbi:SMALL"}, {}},
      {"a picture too wide",
       {"Interf", "DLG_A", "IMG_ONE", "kelmora.dbi:WIDE"},
       {"DLG_A IMG_ONE: the picture WIDE (80x20) of kelmora.dbi:WIDE does not fit its 40x40 box"}},
      {"a picture too high",
       {"Interf", "DLG_A", "IMG_TWO", "kelmora.dbi:SMALL,TALL"},
       {"DLG_A IMG_TWO: the picture TALL (20x80) of kelmora.dbi:SMALL,TALL does not fit its 40x40 box"}},
      {"every box a pattern names, the first picture too large and the count of the others",
       {"Interf", "DLG_*", "IMG_*", "kelmora.dbi:WIDE,SMALL,TALL"},
       {"DLG_A IMG_ONE: the picture WIDE (80x20) of kelmora.dbi:WIDE,SMALL,TALL and 1 more does not fit its "
        "40x40 box",
        "DLG_A IMG_TWO: the picture WIDE (80x20) of kelmora.dbi:WIDE,SMALL,TALL and 1 more does not fit its "
        "40x40 "
        "box"}},
      {"a cell of a list of columns", {"Interf", "DLG_A", "MLBOX_CELLS:cell", "kelmora.dbi:SMALL"}, {}},
      {"a picture higher than the cell",
       {"Interf", "DLG_A", "MLBOX_CELLS:cell", "kelmora.dbi:TALL"},
       {"DLG_A MLBOX_CELLS:cell: the picture TALL (20x80) of kelmora.dbi:TALL does not fit its 30x30 box"}},
      {"a line as wide as its list", {"Interf", "DLG_A", "LBOX_LINES:cell", "kelmora.dbi:WIDE"}, {}},
      {"a picture higher than the line",
       {"Interf", "DLG_A", "LBOX_LINES:cell", "kelmora.dbi:TALL"},
       {"DLG_A LBOX_LINES:cell: the picture TALL (20x80) of kelmora.dbi:TALL does not fit its 100x25 box"}},
  };
  CShownPictures check(m_dir.Path().string());
  check.AddScript("Interf", &m_script);
  check.AddScript("InterfFR", &m_script);
  check.AddScript("Menus", &m_script);
  for (const SShownPicturesCase& c : cases)
  {
    // All faults of one layout come before those of the next: the pattern case expects IMG_ONE and
    // IMG_TWO for Interf, then both again for InterfFR. A case without faults expects an empty
    // list.
    std::vector<std::string> expected;
    for (const char* language : {"Interf ", "InterfFR "})
      for (const std::string& fault : c.faults)
        expected.push_back(language + fault);
    EXPECT_EQ(check.Check(c.row), expected) << c.what;
  }
}

// These faults lie in the row itself, so each is reported once and starts with the row's own
// words. The row of three words is the exception: its fault quotes nothing of it.
TEST_F(ShownPicturesTest, ALineThatNamesNoBoxOrNoPicturesIsAFault)
{
  const SShownPicturesCase cases[] = {
      {"no such control",
       {"Interf", "DLG_A", "IMG_THREE", "kelmora.dbi:SMALL"},
       {"Interf DLG_A IMG_THREE: names no control of the scripts"}},
      {"a picture box is no list",
       {"Interf", "DLG_A", "IMG_ONE:cell", "kelmora.dbi:SMALL"},
       {"Interf DLG_A IMG_ONE:cell: names no list of the scripts"}},
      {"no such script",
       {"Terramaker", "DLG_A", "IMG_ONE", "kelmora.dbi:SMALL"},
       {"Terramaker DLG_A IMG_ONE: names no control of the scripts"}},
      {"no such kind",
       {"Interf", "DLG_A", "IMG_ONE", "sprites"},
       {"Interf DLG_A IMG_ONE: no kind of pictures sprites"}},
      {"a picture the database lacks",
       {"Interf", "DLG_A", "IMG_ONE", "kelmora.dbi:SMALL,GONE"},
       {"Interf DLG_A IMG_ONE: Imgs1/kelmora.dbi: holds no picture GONE"}},
      {"a line of three words",
       {"Interf", "DLG_A", "IMG_ONE"},
       {"a line needs script, dialog, control (or <list>:cell) and a kind of pictures"}},
  };
  CShownPictures check(m_dir.Path().string());
  check.AddScript("Interf", &m_script);
  for (const SShownPicturesCase& c : cases)
    EXPECT_EQ(check.Check(c.row), c.faults) << c.what;
  // An interface set is looked for in every language: the tree has none.
  const std::vector<std::string> faults = check.Check({"Interf", "DLG_A", "IMG_ONE", "Interf:SMALL"});
  // Has to stop the test on a wrong count, since the next line reads the first element.
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Interf/Interf.dbi: does not open"), std::string::npos) << faults[0];
}

// The built content: every picture the list names fits its box in the
// installed scripts.
TEST(ShownPicturesContentTest, TheBuiltContentPassesTheCheck)
{
  const fs::path interf = zvtest::RootDir() / "Interf";
  // Declared before the check, which takes pointers into this array, so the scripts are destroyed
  // after it.
  CDialogScript scripts[3];
  // The name a row uses for a script, paired by index with its file below; the two can differ in
  // case, as Terramaker and terramaker.dlg do.
  const char* const names[3] = {"Interf", "Menus", "Terramaker"};
  const char* const files[3] = {"Interf.dlg", "Menus.dlg", "terramaker.dlg"};
  CShownPictures check(zvtest::RootDir().string());
  for (int i = 0; i < 3; ++i)
  {
    std::string error;
    ASSERT_TRUE(scripts[i].Load((interf / files[i]).string(), error)) << error;
    check.AddScript(names[i], &scripts[i]);
  }
  std::ifstream list(zvtest::SourceDir() / "Content" / "Interface" / "ShownPictures.txt");
  ASSERT_TRUE(list) << "no list of the pictures shown";
  int lines = 0;
  for (std::string line; std::getline(list, line);)
  {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;)
      row.push_back(word);
    // A blank line gives no words, so emptiness is tested before the first word is read. Words
    // read with >> are never empty, which makes row[0][0] valid.
    if (row.empty() || row[0][0] == '#')
      continue;
    ++lines;
    // ADD_FAILURE does not stop the test, so one run reports the faults of the whole list.
    for (const std::string& fault : check.Check(row))
      ADD_FAILURE() << fault;
  }
  // Without this count a list of nothing but remarks would pass with no picture measured.
  EXPECT_GT(lines, 0);
}
