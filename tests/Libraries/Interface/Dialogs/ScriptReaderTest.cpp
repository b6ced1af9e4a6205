// Reading dialog scripts: tokens, blocks, the parse of a dialog, the written
// form of every kind, and the damaged lines the reader refuses.
#include "Base/Files/CStdFile.h"
#include "DialogFixture.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/Kinds/CButtonInst.h"
#include "Interface/Dialogs/Kinds/CImageInst.h"
#include "Interface/Dialogs/Kinds/CTextInst.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
std::vector<std::string> Tokens(const std::string& line, int count)
{
  CScriptTokens tokens(line);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i)
    out.push_back(tokens.Next());
  return out;
}

class ScriptReaderTest : public DialogFixture
{
protected:
  std::unique_ptr<CDialogInst> Parse(const char* name)
  {
    CDialogInst* found = m_dialogs->FindDialog(name);
    EXPECT_FALSE(found && m_dialogs->IsCached(found));
    return std::unique_ptr<CDialogInst>(found);
  }

  std::string WriteBack(CDialogInst& dialog)
  {
    const std::string path = (m_dir / "written.dlg").string();
    {
      CStdFile file;
      EXPECT_TRUE(file.Open(path.c_str(), false, false, 2));
      EXPECT_TRUE(dialog.Write(file));
    }
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
}

TEST(ScriptTokensTest, SeparatorsBlanksAndNumbers)
{
  struct Case
  {
    const char* line;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"A, B", {"A", "B", ""}},
      {"A ,B", {"A", "", "B"}},
      {"A,,B", {"A", "", "B"}},
      {"  BUTTON\tBTN_OK,1,2", {"BUTTON", "BTN_OK", "1", "2"}},
      {"", {"", ""}},
      {"X\r\nY", {"X", "Y"}},
      // A vertical tab or form feed ends a field as a space does.
      {"GI0\v,B", {"GI0", "", "B"}},
      {"A\fB", {"A", "B"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tokens(c.line, static_cast<int>(c.tokens.size())), c.tokens) << c.line;

  CScriptTokens numbers("12,-7,abc,,99999999999,+3");
  EXPECT_EQ(numbers.NextInt(), 12);
  EXPECT_EQ(numbers.NextInt(), -7);
  EXPECT_EQ(numbers.NextInt(), 0);
  EXPECT_EQ(numbers.NextInt(), 0);
  EXPECT_EQ(numbers.NextInt(), INT32_MAX);
  EXPECT_EQ(numbers.NextInt(), 3);
  EXPECT_EQ(numbers.NextInt(), 0);
  EXPECT_FALSE(numbers.HasMore());
}

TEST_F(ScriptReaderTest, BlocksAreSplitByHeaderAndEnd)
{
  Load("\n\n  DIALOG\tDLG_A,0,0,10,10,0  \nBEGIN\n\n  \nEND\n"
       "DIALOG\tDLG_A,0,0,20,20,0\nBEGIN\nEND\n"
       "DIALOG\tdlg_lower,0,0,5,5,0\nBEGIN\nendless line\n"
       "DIALOG\tDLG_LAST,0,0,5,5,0");
  // The first block of a name wins; the header on the last line is dropped.
  EXPECT_EQ(m_dialogs->GetBlockNames(), (std::vector<std::string>{"DLG_A", "dlg_lower"}));
  std::unique_ptr<CDialogInst> first = Parse("dlg_a");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetRect().right, 10);
  // A line beginning with END closes the block at the loader, but is no
  // whole END line for the parser: the dialog has no controls.
  std::unique_ptr<CDialogInst> lower = Parse("DLG_LOWER");
  ASSERT_TRUE(lower);
  EXPECT_STREQ(lower->GetName(), "DLG_LOWER");
  EXPECT_TRUE(lower->GetChildren().empty());
  EXPECT_EQ(m_dialogs->FindDialog("DLG_NONE"), nullptr);
}

TEST_F(ScriptReaderTest, LineLengths)
{
  const std::string prefix = "DIALOG\tDLG_LONG,0,0,9,9,1,";
  const std::string name(999 - prefix.size(), 'A');
  EXPECT_TRUE(m_dialogs->LoadText(prefix + name + "\nBEGIN\nEND\n"));
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_LONG");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetImages(), std::vector<std::string>{name});
  // One character more is refused, never cut or written past a buffer.
  EXPECT_FALSE(m_dialogs->LoadText("DIALOG\tDLG_TOO_LONG,0,0,9,9,0\n" + std::string(1000, 'B') + "\nEND\n"));
  EXPECT_FALSE(m_dialogs->LoadFile((m_dir / "absent.dlg").string().c_str()));
}

TEST_F(ScriptReaderTest, DialogParseOutcomes)
{
  struct Case
  {
    const char* name;
    const char* body;
    bool parses;
    std::size_t children;
  };
  const Case cases[] = {
      {"DLG_EDGE", "BUTTON BTN_A,0,0,100,50,,,,,,0", true, 1},
      {"DLG_BEYOND", "BUTTON BTN_A,0,0,101,50,,,,,,0", false, 0},
      {"DLG_ABOVE", "BUTTON BTN_A,0,-1,10,10,,,,,,0", false, 0},
      {"DLG_UNKNOWN", "KNOB KNB_A,0,0,1,1", false, 0},
      {"DLG_INDENTED", "   TEXT TXT_A,1,1,50,20,0,0,0,0,0,0,LEFT_ALIGN,TOP_ALIGN   ", true, 1},
      {"DLG_RADIO", "RADIO RAD_A,TOG_X,TOG_Y", true, 1},
  };
  std::string script;
  for (const Case& c : cases)
    script += std::string("DIALOG\t") + c.name + ",0,0,100,50,0\nBEGIN\n" + c.body + "\nEND\n\n";
  Load(script);
  for (const Case& c : cases)
  {
    std::unique_ptr<CDialogInst> dialog = Parse(c.name);
    EXPECT_EQ(dialog != nullptr, c.parses) << c.name;
    if (dialog)
    {
      EXPECT_EQ(dialog->GetChildren().size(), c.children) << c.name;
    }
  }
  // A RADIO line has no rectangle: above or left of 0 it fails the bounds.
  Load("DIALOG\tDLG_RADIO_OFF,10,10,100,50,0\nBEGIN\nRADIO RAD_A,TOG_X\nEND\n");
  EXPECT_EQ(Parse("DLG_RADIO_OFF"), nullptr);
  // A block whose keyword is not DIALOG makes no dialog.
  Load("BUTTON\tBTN_ALONE,0,0,1,1\nEND\n");
  EXPECT_EQ(Parse("BTN_ALONE"), nullptr);
  // An END without a BEGIN would read the header as a control of its own
  // dialog; a name outside the rule could be neither written back nor found.
  Load("DIALOG\tDLG_NO_BEGIN,0,0,100,50,0\nEND\n"
       "DIALOG\tDLG-HYPHEN,0,0,100,50,0\nBEGIN\nEND\n");
  EXPECT_EQ(Parse("DLG_NO_BEGIN"), nullptr);
  EXPECT_EQ(Parse("DLG-HYPHEN"), nullptr);
}

TEST_F(ScriptReaderTest, BlankBeforeCommaShiftsTheFields)
{
  Load("DIALOG\tDLG_SHIFT,0,0,100,50,0\nBEGIN\nBUTTON BTN_A ,5,6,20,30,N,H,P,D,tip,0\nEND\n");
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_SHIFT");
  ASSERT_TRUE(dialog);
  auto* button = dynamic_cast<CButtonInst*>(dialog->FindChild("btn_a"));
  ASSERT_TRUE(button);
  const RECT rect = button->GetRect();
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 5);
  EXPECT_EQ(rect.bottom, 20);
  EXPECT_EQ(button->images[0], "30");
}

// A header whose picture name ends in a vertical tab, with a field past the
// names its count announces: the name stops at the blank, the extra field
// is dropped, and what is written reads back into the same dialog.
TEST_F(ScriptReaderTest, BlankInsideAHeaderNameIsWrittenBackAsRead)
{
  Load("DIALOG\tDLG_X,0,0,480,396,1,GI0\v,B\nBEGIN\nEND\n");
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_X");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetImages(), (std::vector<std::string>{"GI0"}));
  const std::string written = WriteBack(*dialog);
  EXPECT_EQ(written, "DIALOG\tDLG_X,0,0,480,396,1,GI0\r\nBEGIN\r\nEND\r\n\r\n");
  Load(written);
  std::unique_ptr<CDialogInst> again = Parse("DLG_X");
  ASSERT_TRUE(again);
  EXPECT_EQ(WriteBack(*again), written);
}

TEST_F(ScriptReaderTest, ImageCountIsBoundedByTheNamesOnItsLine)
{
  Load("DIALOG\tDLG_MANY,0,0,10,10,2000000000,BACK1,,BACK2\nBEGIN\nEND\n"
       "DIALOG\tDLG_FEW,0,0,10,10,1,BACK1,BACK2\nBEGIN\nEND\n");
  std::unique_ptr<CDialogInst> many = Parse("DLG_MANY");
  ASSERT_TRUE(many);
  // An empty name names no picture and is dropped, so that the dialog
  // writes back the count of its names.
  EXPECT_EQ(many->GetImages(), (std::vector<std::string>{"BACK1", "BACK2"}));
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "AutoDialog: Image count 2000000000 of DLG_MANY is more than the 3 names on its line");
  std::unique_ptr<CDialogInst> few = Parse("DLG_FEW");
  ASSERT_TRUE(few);
  EXPECT_EQ(few->GetImages(), (std::vector<std::string>{"BACK1"}));
}

TEST_F(ScriptReaderTest, NamesOutsideTheRuleAreIgnored)
{
  const std::string longName(256, 'N');
  const std::string longest(255, 'n');
  Load("DIALOG\tDLG_NAMES,0,0,100,100,0\nBEGIN\n"
       "IMAGE " +
       longName +
       ",0,0,1,1,,,0,0,0\n"
       "IMAGE IMG-HYPHEN,0,0,1,1,,,0,0,0\n"
       "IMAGE " +
       longest +
       ",0,0,1,1,,,0,0,0\n"
       "IMAGE IMG_CASE,0,0,1,1,pic,,0,0,0\nEND\n");
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_NAMES");
  ASSERT_TRUE(dialog);
  const auto& children = dialog->GetChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_STREQ(children[0]->GetName(), "");
  EXPECT_STREQ(children[1]->GetName(), "");
  EXPECT_EQ(children[2]->GetName(), std::string(255, 'N'));
  auto* image = dynamic_cast<CImageInst*>(children[3].get());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->image, "PIC");
}

TEST_F(ScriptReaderTest, EveryKindIsWrittenBackAsRead)
{
  // Each line in the written form: reading it and writing it again gives it
  // back unchanged.
  const char* const lines[] = {
      "\tBUTTON\tBTN_A,1,2,30,20,BTN_N,BTN_H,BTN_P,BTN_D,X005TA0001,1\n",
      "\tTOGGLE\tTOG_A,1,22,30,40,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,tip\n",
      "\tRADIO\tRAD_A,TOG_A\n",
      "\tEDIT\tEDIT_A,1,41,99,50,255,254,253,0,1,2\n",
      "\tIMAGE\tIMG_A,40,1,60,20,PIC,,10,20,30\n",
      "\tBUTTON\tBTN_UP,61,1,70,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n",
      "\tBUTTON\tBTN_DOWN,61,11,70,20,BTN_N,BTN_H,BTN_P,BTN_D,,0\n",
      "\tSCROLL\tSCRL_A,71,1,80,40,PIC,BTN_N,BTN_DOWN,BTN_UP\n",
      "\tSPIN\tSPIN_A,81,1,99,20,BTN_UP,BTN_DOWN\n",
      "\tTEXT\tTXT_A,1,51,99,60,1,2,3,4,5,6,RIGHT_ALIGN,VCENTER_ALIGN\n",
      "\tLBOX\tLBOX_A,1,61,99,80,10,BTN_UP,BTN_DOWN,,\n",
      "\tMCLBOX\tMLBOX_A,1,81,99,99,20,10,BTN_UP,BTN_DOWN,,,,\n",
      "\tTLBOX\tTLBOX_A,1,61,99,80,,,,\n",
      "\tDIALOG\tDLG_NESTED,1,1,50,50,1,BACK1\n",
  };
  std::string body;
  for (const char* line : lines)
    body += line;
  const std::string header = "DIALOG\tDLG_ALL,0,0,100,100,2,BACK1,BACK2\nBEGIN\n";
  Load(header + body + "END\n\n");
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_ALL");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->GetChildren().size(), std::size(lines));
  // The file's writer ends every line with a carriage return and a line feed.
  std::string expected = header + body + "END\n\n";
  std::string crlf;
  for (char c : expected)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(WriteBack(*dialog), crlf);
}

TEST_F(ScriptReaderTest, AlignmentWordsAndOverlongWrittenLines)
{
  Load("DIALOG\tDLG_TEXT,0,0,100,100,0\nBEGIN\n"
       "TEXT TXT_A,0,0,1,1,0,0,0,0,0,0,CENTER_ALIGN,bottom_align\n"
       "IMAGE IMG_A,0,0,1,1,PIC," +
       std::string(480, 't') + ",0,0,0\nEND\n");
  std::unique_ptr<CDialogInst> dialog = Parse("DLG_TEXT");
  ASSERT_TRUE(dialog);
  auto* text = dynamic_cast<CTextInst*>(dialog->FindChild("TXT_A"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->hAlign, 0);
  EXPECT_EQ(text->vAlign, 2);
  // A line longer than the writer's limit is refused, not cut.
  const std::string path = (m_dir / "long.dlg").string();
  CStdFile file;
  ASSERT_TRUE(file.Open(path.c_str(), false, false, 2));
  EXPECT_FALSE(dialog->Write(file));
}

TEST_F(ScriptReaderTest, EveryDialogOfTheContentIsWrittenBackAsItsSource)
{
  // The script sources are kept in the written form, so that reading and
  // writing a dialog gives its block back, kind by kind.
  for (const char* script : {"Interf.dlg", "Menus.dlg", "terramaker.dlg"})
  {
    CAutoDialog dialogs(nullptr, Font(), false, nullptr);
    ASSERT_TRUE(dialogs.LoadFile((RootDir() / "Interf" / script).string().c_str())) << script;
    const std::vector<std::string> names = dialogs.GetBlockNames();
    EXPECT_FALSE(names.empty()) << script;
    for (const std::string& name : names)
    {
      std::unique_ptr<CDialogInst> dialog(dialogs.FindDialog(name.c_str()));
      ASSERT_TRUE(dialog) << script << " " << name;
      std::string written;
      for (char c : WriteBack(*dialog))
        if (c != '\r')
          written += c;
      EXPECT_EQ(written, dialogs.GetBlockText(name) + "\n") << script << " " << name;
    }
  }
}
