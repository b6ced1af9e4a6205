// The interface texts and utilities: text look-ups and their log line,
// dialogs built as children of a screen, tooltips, binders and painters.
#include "Interface/Utils/InterfUtils.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Texts/ReadTextTable.h"
#include "Dialogs/DialogFixture.h"
#include "Engine/Display/SystemPalette.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zvtest;

namespace
{
// Counts its own deletions, so a test sees whether a binder kept it.
struct SCountingClick : CButtonIntHandler
{
  // Holds a reference to the caller's counter and raises it in the destructor, so the counter must
  // outlive whoever ends up owning the handler.
  explicit SCountingClick(int& deleted) : m_deleted(deleted) {}
  ~SCountingClick() override { ++m_deleted; }
  void OnClick() override {}
  int& m_deleted;
};

class InterfUtilsTest : public DialogFixture
{
protected:
  // The utilities keep their dialogs and log outside the fixture object, so each test sets them up
  // here and the destructor has to undo it.
  InterfUtilsTest()
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
  }
  // Runs before the base fixture's members are destroyed, so the utilities let go of m_dialogs and
  // m_log while both still exist. The text table must go too, because InstallInterfText refuses a
  // second one and the next test could not load its own.
  ~InterfUtilsTest() override
  {
    ReleaseInterfText();
    InitInterfUtils(nullptr, nullptr);
    SetInterfErrorOutput(false, nullptr);
  }

  // Goes the whole way from CSV rows to an installed table: write the CSV, build the DBF from it,
  // read it back, install it. Language 1 is the FRENCH column, counted from 0 at ENGLISH. A failed
  // ASSERT leaves only this helper, so the calling test would run on without texts.
  void LoadTexts(const std::string& rows)
  {
    const std::string csv = (m_dir / "Tapp.csv").string();
    WriteFile(m_dir / "Tapp.csv", "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n" + rows);
    std::string error;
    ASSERT_TRUE(BuildDbfFromCsv((m_dir / "Tapp.dbf").string(), {csv}, error)) << error;
    TextTableReadResult read = ReadTexts(1);
    ASSERT_TRUE(read.table) << read.message.c_str();
    ASSERT_TRUE(InstallInterfText(std::move(read.table), (m_dir / "Tapp.dbf").string(), m_log.get()));
  }

  // Reads Tapp.dbf from the test's directory without installing it, so a test can look at the
  // result or offer it to InstallInterfText itself. The environment handle ends with this
  // function, while the table in the result is used afterwards.
  TextTableReadResult ReadTexts(std::int32_t language)
  {
    SmartPtr<IDBenvironment> environment(OpenDbEnvironment("InterfText"));
    return ReadTextTable("Tapp.dbf", m_dir.Path().string().c_str(), environment.Get(), language);
  }
};
}

TEST_F(InterfUtilsTest, TextsInTheChosenLanguageAndTheMissingLine)
{
  LoadTexts("X005TA0001,Yes,Oui,Ja\nX005TA0002,Château,Château fort,Schloß\nX005TA0003,,,\n");
  EXPECT_STREQ(InterfText(CKelmoraID("X005TA0001")), "Oui");
  // The table holds the ANSI set: the accented letters of the OEM file.
  EXPECT_STREQ(InterfText(CKelmoraID("X005TA0002")), "Ch\xE2teau fort");
  // A known identifier with an empty text and an unknown identifier both give an empty string.
  // Only the log tells them apart: the first writes nothing, the second exactly one line.
  EXPECT_STREQ(InterfText(CKelmoraID("X005TA0003")), "");
  EXPECT_TRUE(LogLines().empty());
  EXPECT_STREQ(InterfText(CKelmoraID("X005TA0999")), "");
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "InterfText: Missing string 'X005TA0999'. File '" + (m_dir / "Tapp.dbf").string() + "'");
  // A second table is refused; the first stays.
  TextTableReadResult again = ReadTexts(0);
  // Makes sure that the second table was read properly, so the refusal below can only come from
  // InstallInterfText.
  ASSERT_TRUE(again.table);
  EXPECT_FALSE(InstallInterfText(std::move(again.table), "other", m_log.get()));
  EXPECT_STREQ(InterfText(CKelmoraID("X005TA0001")), "Oui");
}

TEST_F(InterfUtilsTest, DamagedTextTablesAreRefusedWithTheReadersMessage)
{
  const TextTableReadResult noFile = ReadTexts(0);
  // No DBF has been built yet, so the reader returns no table and leaves its reason in the
  // message.
  EXPECT_FALSE(noFile.table);
  EXPECT_NE(std::string(noFile.message.c_str()).find("DB: Error opening"), std::string::npos);
  EXPECT_FALSE(InstallInterfText(OwnerPtr<CTextTable>(), "Tapp.dbf", m_log.get()));
  LoadTexts("X005TA0001,Yes,Oui,Ja\n");
  // Frees the place for a table. Otherwise the last refusal would be explained by the table
  // already installed and not by the null log.
  ReleaseInterfText();
  TextTableReadResult read = ReadTexts(0);
  ASSERT_TRUE(read.table);
  EXPECT_FALSE(InstallInterfText(std::move(read.table), "Tapp.dbf", nullptr));
}

TEST_F(InterfUtilsTest, DialogsAreCentredAndMoved)
{
  // The four numbers after the name are left, top, right and bottom. The widths 400 and 401 show
  // how an odd remainder is rounded when centring.
  Load("DIALOG\tDLG_400,0,0,400,300,0\nBEGIN\nEND\n"
       "DIALOG\tDLG_401,0,0,401,300,0\nBEGIN\nEND\n"
       "DIALOG\tDLG_PLACED,30,40,130,140,0\nBEGIN\nEND\n");
  struct Case
  {
    const char* name;
    bool centre;
    POINT offset;
    POINT expected;
  };
  // Centring matches a 640 by 480 screen: (640 - 400) / 2 = 120, and (640 - 401) / 2 is cut to
  // 119. The offset is then added, 120 + 5 and 90 - 5. Without centring a zero offset keeps the
  // line's 30,40, while 10,0 replaces that position instead of moving it.
  const Case cases[] = {
      {"DLG_400", true, {0, 0}, {120, 90}},    {"DLG_401", true, {0, 0}, {119, 90}},
      {"DLG_400", true, {5, -5}, {125, 85}},   {"DLG_PLACED", false, {0, 0}, {30, 40}},
      {"DLG_PLACED", false, {10, 0}, {10, 0}},
  };
  CTestScreen screen;
  for (const Case& c : cases)
  {
    CDialogInterf* dialog = CreateDialogInterf(&screen, c.name, c.centre, c.offset, SIZE{0, 0});
    ASSERT_TRUE(dialog) << c.name;
    EXPECT_EQ(dialog->GetRect().left, c.expected.x) << c.name;
    EXPECT_EQ(dialog->GetRect().top, c.expected.y) << c.name;
    // A new dialog is appended as the screen's last child. The screen is shared by all cases, so
    // the earlier dialogs stay below it.
    EXPECT_EQ(screen.GetChild(screen.GetChildCount() - 1), dialog);
  }
  EXPECT_EQ(CreateDialogInterf(&screen, "DLG_NONE", true, POINT{0, 0}, SIZE{0, 0}), nullptr);
  EXPECT_EQ(LogLines().back(), "Can't create dialog DLG_NONE");
}

TEST_F(InterfUtilsTest, TooltipsThatAreTextIdentifiersAreTranslated)
{
  LoadTexts("X005TA0010,Close,Fermer,Schließen\n");
  // The tips try the limits of what counts as an identifier: ten characters that are known, ten
  // that are unknown, then nine, eleven, and a ten-letter word.
  Load("DIALOG\tDLG_TIPS,0,0,200,100,0\nBEGIN\n"
       "BUTTON BTN_ID,0,0,10,10,BTN_N,BTN_H,BTN_P,BTN_D,X005TA0010,0\n"
       "BUTTON BTN_MISSING,10,0,20,10,BTN_N,BTN_H,BTN_P,BTN_D,X005TA0011,0\n"
       "BUTTON BTN_NINE,20,0,30,10,BTN_N,BTN_H,BTN_P,BTN_D,X005TA001,0\n"
       "BUTTON BTN_ELEVEN,30,0,40,10,BTN_N,BTN_H,BTN_P,BTN_D,X005TA00100,0\n"
       "BUTTON BTN_WORD,40,0,50,10,BTN_N,BTN_H,BTN_P,BTN_D,HELLOWORLD,0\nEND\n");
  CTestScreen screen;
  CDialogInterf* dialog = CreateDialogInterf(&screen, "DLG_TIPS", false, POINT{0, 0}, SIZE{0, 0});
  ASSERT_TRUE(dialog);
  struct Case
  {
    const char* control;
    const char* tip;
  };
  // Just the first tip is replaced by its text. The others are shown as they were written,
  // including the identifier that the table lacks.
  const Case cases[] = {{"BTN_ID", "Fermer"},
                        {"BTN_MISSING", "X005TA0011"},
                        {"BTN_NINE", "X005TA001"},
                        {"BTN_ELEVEN", "X005TA00100"},
                        {"BTN_WORD", "HELLOWORLD"}};
  for (const Case& c : cases)
    EXPECT_STREQ(dialog->FindControl(c.control)->GetToolTip()->GetText(), c.tip) << c.control;
  // BTN_MISSING comes before the nine, eleven and word buttons, so its error being the last line
  // shows that those three reported nothing.
  const std::vector<std::string> log = LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 1], "InterfUtils: Error tooltip not found 'X005TA0011'");
}

TEST_F(InterfUtilsTest, BindersFindTheirClassOrReportAndDeleteTheHandler)
{
  Load("DIALOG\tDLG_BIND,0,0,200,100,0\nBEGIN\n"
       "BUTTON BTN_OK,0,0,10,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
       "TEXT TXT_INFO,0,20,100,40,0,0,0,0,0,0,,\nEND\n");
  // Counted until the screen (and the handler it keeps) is gone.
  int deleted = 0;
  CTestScreen screen;
  CDialogInterf* dialog = CreateDialogInterf(&screen, "DLG_BIND", false, POINT{0, 0}, SIZE{0, 0});
  ASSERT_TRUE(dialog);
  // The lower-case name finds BTN_OK, so case does not matter here. On success the handler stays
  // alive with the dialog's button, and the last argument becomes the hot key.
  CButtonInterf* button = BindButton(dialog, "btn_ok", "DLG_BIND", new SCountingClick(deleted), 13);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetHotKey(), 13);
  EXPECT_EQ(deleted, 0);
  // TXT_INFO exists but is a text and not a button, which counts as not found. The binder then
  // deletes the handler it was given, so the caller must not use it again.
  EXPECT_EQ(BindButton(dialog, "TXT_INFO", "DLG_BIND", new SCountingClick(deleted)), nullptr);
  EXPECT_EQ(deleted, 1);
  // Without a dialog the handler is deleted as well, but no line is logged: the list below has
  // none for this call.
  EXPECT_EQ(BindButton(nullptr, "BTN_OK", "DLG_BIND", new SCountingClick(deleted)), nullptr);
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(BindToggle(dialog, "BTN_OK", "DLG_BIND", nullptr), nullptr);
  EXPECT_EQ(BindEditBox(dialog, "EDIT_NAME", "DLG_BIND", 2, 64), nullptr);
  EXPECT_EQ(BindTextListBox(dialog, "TLBOX_A", "DLG_BIND", nullptr), nullptr);
  const std::vector<std::string> expected = {"Can't find button TXT_INFO from interface DLG_BIND",
                                             "Can't find toggle BTN_OK from interface DLG_BIND",
                                             "Can't find edit box EDIT_NAME from interface DLG_BIND",
                                             "InterfUtils: Can't find lbox TLBOX_A in interface DLG_BIND"};
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(InterfUtilsTest, OneControlIsMadeAgainFromItsLine)
{
  Load("DIALOG\tDLG_AGAIN,0,0,200,100,0\nBEGIN\n"
       "TEXT TXT_A,5,6,50,20,0,0,0,0,0,0,,\nEND\n");
  CTestScreen screen;
  // The offset moves the dialog to 100,50 and its controls with it, so the text written at 5,6
  // stands at 105,56.
  CDialogInterf* dialog = CreateDialogInterf(&screen, "DLG_AGAIN", false, POINT{100, 50}, SIZE{0, 0});
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->FindControl("TXT_A")->GetRect().left, 105);
  // The old control is removed first, so that the look-up after CreateChild can only find the new
  // one.
  dialog->DeleteControl("TXT_A");
  ASSERT_TRUE(CDialogInst::CreateChild(dialog, "DLG_AGAIN", "TXT_A"));
  CInterface* again = dialog->FindControl("TXT_A");
  ASSERT_TRUE(again);
  // The position is worked out from the line and the dialog's present place, 100 + 5 and 50 + 6,
  // just as when the whole dialog was built.
  EXPECT_EQ(again->GetRect().left, 105);
  EXPECT_EQ(again->GetRect().top, 56);
  // An unknown control and an unknown dialog both give false, even though the parent itself is
  // valid.
  EXPECT_FALSE(CDialogInst::CreateChild(dialog, "DLG_AGAIN", "TXT_NONE"));
  EXPECT_FALSE(CDialogInst::CreateChild(dialog, "DLG_NONE", "TXT_A"));
}
