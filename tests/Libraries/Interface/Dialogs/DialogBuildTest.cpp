// Building dialog interfaces from scripts: images, the twelve kinds of
// control, named look-ups, the missing-image square and the kept dialogs.
#include "DialogFixture.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/Controls/CAutoButton.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CScrollBarInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Lists/CListBoxInterfImpl.h"
#include "Interface/Lists/CMColListBoxInterfImpl.h"
#include "Interface/Lists/CTextListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

using namespace zvtest;

namespace
{
// Script with every kind of control. After the name come the edges as left, top, right, bottom,
// except for RADIO, which only lists toggles. The order of lines matters: RAD_EARLY stands before
// the toggles it names and RAD_LATE after them, and the buttons named by SCROLL and SPIN are
// defined above those lines. The last field of a BUTTON line chooses between a plain button with 0
// and a CAutoButton with 1.
const char* const kAllKinds = "DIALOG\tDLG_KINDS,0,0,300,200,2,BACK1,BACK2\nBEGIN\n"
                              "\tBUTTON\tBTN_PLAIN,0,0,20,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                              "\tBUTTON\tBTN_REPEAT,20,0,40,10,BTN_N,BTN_H,BTN_P,BTN_D,,1\n"
                              "\tBUTTON\tBTN_UP,40,0,60,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                              "\tBUTTON\tBTN_DOWN,60,0,80,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                              "\tRADIO\tRAD_EARLY,TOG_ONE\n"
                              "\tTOGGLE\tTOG_ONE,0,20,20,30,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,\n"
                              "\tTOGGLE\tTOG_TWO,20,20,40,30,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,\n"
                              "\tRADIO\tRAD_LATE,TOG_ONE,TOG_NONE,TOG_TWO\n"
                              "\tEDIT\tEDIT_A,0,40,100,55,0,0,0,255,255,255\n"
                              "\tIMAGE\tIMG_A,100,40,120,50,pic,,1,2,3\n"
                              "\tIMAGE\tIMG_EMPTY,120,40,140,50,,,1,2,3\n"
                              "\tSCROLL\tSCRL_A,140,40,150,100,PIC,PIC,BTN_DOWN,BTN_UP\n"
                              "\tBUTTON\tBTN_INC,150,0,160,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                              "\tBUTTON\tBTN_DEC,160,0,170,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                              "\tSPIN\tSPIN_A,150,10,200,30,BTN_INC,BTN_DEC\n"
                              "\tTEXT\tTXT_A,0,60,100,80,0,0,0,0,0,0,RIGHT_ALIGN,BOTTOM_ALIGN\n"
                              "\tLBOX\tLBOX_A,0,80,100,120,10,,,,\n"
                              "\tMCLBOX\tMLBOX_A,100,80,200,120,20,10,,,,,,\n"
                              "\tTLBOX\tTLBOX_A,200,80,300,120,,,,\n"
                              "\tDIALOG\tDLG_INNER,200,0,300,50,1,PIC\n"
                              "END\n";

class DialogBuildTest : public DialogFixture
{
protected:
  // Takes ownership of the raw pointer from Create, which is null when the dialog can't be built.
  // With discard false the parsed dialog stays in m_dialogs for later builds.
  std::unique_ptr<CDialogInterf> Build(const char* name, bool discard = true)
  {
    return std::unique_ptr<CDialogInterf>(m_dialogs->Create(nullptr, name, nullptr, discard));
  }
};
}

TEST_F(DialogBuildTest, EveryKindMakesItsControl)
{
  Load(kAllKinds);
  std::unique_ptr<CDialogInterf> dialog = Build("DLG_KINDS");
  ASSERT_TRUE(dialog);
  EXPECT_STREQ(dialog->GetName(), "DLG_KINDS");
  EXPECT_EQ(dialog->GetImageCount(), 2u);
  struct Case
  {
    const char* name;
    const std::type_info& type;
  };
  // The first name is in lower case on purpose: look-ups don't depend on case.
  const Case cases[] = {
      {"btn_plain", typeid(CPictureButton)},       {"BTN_REPEAT", typeid(CAutoButton)},
      {"RAD_EARLY", typeid(CRadioButtonInterf)},   {"RAD_LATE", typeid(CRadioButtonInterf)},
      {"EDIT_A", typeid(CEditBoxInterf)},          {"IMG_A", typeid(CPictureInterf)},
      {"SCRL_A", typeid(CScrollBarInterf)},        {"SPIN_A", typeid(CSpinButtonInterf)},
      {"TXT_A", typeid(CTextBoxInterf)},           {"LBOX_A", typeid(CListBoxInterfImpl)},
      {"MLBOX_A", typeid(CMColListBoxInterfImpl)}, {"TLBOX_A", typeid(CTextListBox)},
      {"DLG_INNER", typeid(CDialogInterf)},
  };
  for (const Case& c : cases)
  {
    CInterface* control = dialog->FindControl(c.name);
    ASSERT_NE(control, nullptr) << c.name;
    // Dereferencing the pointer makes typeid give the object's exact class, so a derived control
    // can't pass for its base as it could with dynamic_cast.
    EXPECT_EQ(typeid(*control), c.type) << c.name;
  }
  // A radio line only takes the toggles of earlier lines, and names that
  // find none are skipped; the group then owns them.
  EXPECT_EQ(static_cast<CRadioButtonInterf*>(dialog->FindControl("RAD_EARLY"))->GetCount(), 0);
  // Three toggles are named, but TOG_NONE doesn't exist, so the group counts 2.
  auto* late = static_cast<CRadioButtonInterf*>(dialog->FindControl("RAD_LATE"));
  EXPECT_EQ(late->GetCount(), 2);
  EXPECT_EQ(late->GetButton(0)->GetParent(), late);
  // The toggle now has the group as its parent, and the dialog no longer finds it by name.
  EXPECT_EQ(dialog->FindControl("TOG_ONE"), nullptr);
  EXPECT_EQ(static_cast<CDialogInterf*>(dialog->FindControl("DLG_INNER"))->GetImageCount(), 1u);
  // Only the empty pressed image of no line, and the lower-case name of the
  // IMAGE line is found upper-cased: nothing was missing.
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(DialogBuildTest, MissingImagesBecomeTheSquareWithALogLine)
{
  // Covers three kinds of miss: NOPE is not in the database, btn_h fails because a BUTTON line's
  // image names are not upper-cased, and the third image name is empty. The empty image of the
  // IMAGE line is allowed and logs nothing.
  Load("DIALOG\tDLG_MISSING,0,0,100,100,1,NOPE\nBEGIN\n"
       "BUTTON BTN_A,0,0,20,10,BTN_N,btn_h,,BTN_D,,0\n"
       "IMAGE IMG_A,0,20,20,30,,,0,0,0\nEND\n");
  std::unique_ptr<CDialogInterf> dialog = Build("DLG_MISSING");
  ASSERT_TRUE(dialog);
  // The lines follow the order of the script. The two spaces in the last one stand around the
  // empty image name.
  const std::vector<std::string> expected = {"AutoDialog: Missing image NOPE for DLG_MISSING",
                                             "AutoDialog: Missing image btn_h for BTN_A",
                                             "AutoDialog: Missing image  for BTN_A"};
  EXPECT_EQ(LogLines(), expected);
  // Asked for directly, an absent image also comes back as an object, a 50 x 50 fill instead of
  // null, and the caller owns it.
  std::unique_ptr<ITransImage> square(m_dialogs->LoadImage("ABSENT", "CTX"));
  ASSERT_TRUE(dynamic_cast<CImageFill*>(square.get()));
  EXPECT_EQ(square->GetWidth(), 50);
  EXPECT_EQ(square->GetHeight(), 50);
}

TEST_F(DialogBuildTest, ControlsThatCannotBeMadeFailTheDialog)
{
  // The SPIN line names one button where the script of all kinds names two. That one control fails
  // the whole dialog, although BTN_INC itself can be made.
  Load("DIALOG\tDLG_SPIN,0,0,100,100,0\nBEGIN\n"
       "BUTTON BTN_INC,0,0,10,10,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
       "SPIN SPIN_A,0,20,50,40,BTN_INC\nEND\n");
  EXPECT_EQ(Build("DLG_SPIN"), nullptr);
  EXPECT_EQ(Build("DLG_ABSENT"), nullptr);
}

TEST_F(DialogBuildTest, KeptDialogsAreBuiltAgainFromTheKeptParse)
{
  Load("DIALOG\tDLG_KEEP,0,0,100,100,0\nBEGIN\nTEXT TXT_A,0,0,10,10,0,0,0,0,0,0,,\nEND\n"
       "DIALOG\tdlg_kept_lower,0,0,100,100,0\nBEGIN\nEND\n");
  // Built three times without discard: the parse is kept after the first
  // and its block dropped; the kept one is never deleted by a later build.
  for (int i = 0; i < 3; ++i)
  {
    // The built dialog dies at the end of each round, so the next round can only draw on what
    // m_dialogs has kept.
    std::unique_ptr<CDialogInterf> dialog = Build("DLG_KEEP", false);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->FindControl("txt_a"));
  }
  // Only the lower-case block is left in raw form; the one for DLG_KEEP went away when its parse
  // was kept.
  EXPECT_EQ(m_dialogs->GetBlockNames(), std::vector<std::string>{"dlg_kept_lower"});
  CDialogInst* kept = m_dialogs->FindDialog("dlg_keep");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(m_dialogs->IsCached(kept));
  // A block written in lower case stays raw and is parsed on every request.
  EXPECT_TRUE(Build("DLG_KEPT_LOWER", false));
  EXPECT_TRUE(Build("DLG_KEPT_LOWER", true));
  // Neither of the two requests, with discard or without, has removed the raw block.
  EXPECT_EQ(m_dialogs->GetBlockNames(), std::vector<std::string>{"dlg_kept_lower"});
}

TEST_F(DialogBuildTest, DeletedControlsKeepTheOthersIndexes)
{
  Load(kAllKinds);
  std::unique_ptr<CDialogInterf> dialog = Build("DLG_KINDS");
  ASSERT_TRUE(dialog);
  // TXT_A stands behind BTN_PLAIN in the script, so if a deletion moved the later controls up,
  // this name would lead to a neighbour instead of the same pointer.
  CInterface* text = dialog->FindControl("TXT_A");
  dialog->DeleteControl("btn_plain");
  // An unknown name is ignored.
  dialog->DeleteControl("NOT_THERE");
  EXPECT_EQ(dialog->FindControl("BTN_PLAIN"), nullptr);
  EXPECT_EQ(dialog->FindControl("TXT_A"), text);
}

TEST_F(DialogBuildTest, BackgroundDrawsImagesOrBlack)
{
  Load("DIALOG\tDLG_BLACK,10,10,60,40,0\nBEGIN\nEND\n"
       "DIALOG\tDLG_PICTURE,0,0,200,100,1,BACK1\nBEGIN\nEND\n");
  std::unique_ptr<CDialogInterf> black = Build("DLG_BLACK");
  std::unique_ptr<CDialogInterf> picture = Build("DLG_PICTURE");
  ASSERT_TRUE(black && picture);
  // An off-screen copy of the display serves as the drawing target, so the dialogs need not be
  // shown by a manager.
  std::unique_ptr<IDisplay> screen(m_display->CreateSnapshot());
  {
    // Filling with 7 first makes the black of the dialog, index 0, differ from pixels it didn't
    // touch. The braces end the lock's life before Draw uses the same surface.
    CDisplayLock lock;
    ASSERT_TRUE(lock.Lock(screen.get()));
    FillSurfaceRect(lock.GetPixels(), screen->GetPitch(), 0, 0, 640, 480, 7);
  }
  black->Draw(screen.get());
  std::vector<std::uint8_t> shot = Pixels(screen.get());
  EXPECT_TRUE(AllOf(shot, RECT{10, 10, 60, 40}, 0));
  // The right and bottom edges are exclusive: the pixel at (60, 40) lies just outside and still
  // has the 7.
  EXPECT_NE(PixelAt(shot, 60, 40), 0);
  picture->Draw(screen.get());
  shot = Pixels(screen.get());
  // BACK1 is 200 x 100, just the size of the dialog, so its one colour, 20 + 10 * 5 = 70, has to
  // cover the whole rect.
  EXPECT_TRUE(AllOf(shot, RECT{0, 0, 200, 100}, ColourOf("BACK1")));
  // Drawn half off the screen, the dialog draws what lies on it.
  picture->DrawBackground(screen.get(), POINT{500, 400}, picture->GetRect());
  // At (500, 400) the dialog would reach to (700, 500), so only 140 x 80 of it lies on the 640 x
  // 480 surface, and the drawing has to be cut there.
  EXPECT_TRUE(AllOf(Pixels(screen.get()), RECT{500, 400, 640, 480}, ColourOf("BACK1")));
}

TEST_F(DialogBuildTest, GridWhoseCellIsWiderThanTheListHasNoCells)
{
  // The cells are 80 wide in a list only 50 wide, so not even one column fits.
  Load("DIALOG\tDLG_GRID,0,0,100,100,0\nBEGIN\nMCLBOX MLBOX_A,0,0,50,50,80,10,,,,,,\nEND\n");
  std::unique_ptr<CDialogInterf> dialog = Build("DLG_GRID");
  ASSERT_TRUE(dialog);
  auto* grid = dynamic_cast<CMColListBoxInterfImpl*>(dialog->FindControl("MLBOX_A"));
  ASSERT_TRUE(grid);
  EXPECT_TRUE(grid->SetItemCount(5));
  // These two calls return nothing to compare. They must simply come back when there is no column
  // to move in, and the drawing at the end is there for the same reason.
  grid->SelectNext();
  grid->PageDown();
  EXPECT_EQ(grid->OnMouseButton(WM_LBUTTONDOWN, POINT{10, 5}), 0);
  std::unique_ptr<IDisplay> screen(m_display->CreateSnapshot());
  dialog->Draw(screen.get());
}
