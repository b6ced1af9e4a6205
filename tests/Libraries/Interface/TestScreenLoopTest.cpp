// A test screen built in code, driven through the real message loop with
// synthetic mouse and keys on SDL's dummy video driver.
#include "Base/Files/FileHelpers.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CScrollTextInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Overlays/CCursor.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Overlays/CToolTip.h"
#include "InterfaceFixture.h"
#include "LoopScript.h"
#include "Platform/Os/FolderFiles.h"
#include "SampleScreens.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// Keeps the last frame presented, overlays included.
class CFrameGrabber : public IPrimaryAddOn
{
public:
  // Copies the frame and paints nothing, so it reports an empty touched area. The counter lets a
  // test tell a new frame from one it has already seen.
  void Draw(IDisplay* display, RECT& touched) override
  {
    touched = RECT{};
    frame = InterfaceFixture::PixelsOf(display);
    ++frames;
  }
  void Erase(IDisplay*, RECT& touched) override { touched = RECT{}; }

  std::vector<std::uint8_t> frame;
  int frames = 0;
};

// Lists the bitmaps in the program folder whose names start with SDUMP. The result is empty if the
// folder can't be determined.
std::vector<std::string> DumpFiles()
{
  char folder[260];
  if (!GetProgramDir(folder))
    return {};
  std::vector<std::string> dumps;
  // rfind with position 0 can match only at the start of the name, so it serves as a prefix test.
  for (const std::string& path : ListFolderFiles(folder, ".BMP"))
    if (std::filesystem::path(path).filename().string().rfind("SDUMP", 0) == 0)
      dumps.push_back(path);
  return dumps;
}

class TestScreenLoopTest : public InterfaceFixture
{
protected:
  TestScreenLoopTest() : InterfaceFixture(true) {}
};
}

// Plays one continuous session: each step relies on the pointer, key and button state left by the
// one before, so steps can't be reordered freely. IsStepStart guards the input, so that it is sent
// once while the condition is checked repeatedly.
TEST_F(TestScreenLoopTest, PointerButtonsTooltipsScrollingAndTheScreenDump)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  ASSERT_TRUE(shell);
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  SmartPtr<CToolTip> toolTip = CToolTip::Get();
  toolTip->SetFont(Font());
  // White background and black text; the steps below recognise the tooltip by exactly these two
  // colours.
  toolTip->SetColors(0xFFFFFF, 0x000000);
  toolTip->Enable(true);
  CCursor::Get()->SetVisible(true);
  CFrameGrabber grabber;
  m_display->AddAddOn(&grabber, 50);

  SampleClicks clicks;
  CTestScreen screen;
  const STestScreen controls = BuildTestScreen(screen, Font(), clicks);
  CPictureButton* a = controls.a;
  CPictureButton* up = controls.pageUp;
  CScrollTextInterf* scroll = controls.scroll;
  auto* cursor = new CInterfCursor();
  // The hot spot is the centre of the 3 by 3 image, so the cursor covers one pixel on every side
  // of the mouse position.
  cursor->SetImage(0, new CImageFill(3, 3, kWhite), POINT{1, 1}, nullptr);
  screen.SetCursor(cursor);
  ASSERT_TRUE(manager->ShowInterface(&screen));

  const POINT onA{80, 215};
  const POINT onB{600, 470};
  // Taken before the script runs, so that dumps already in the folder are neither counted nor
  // removed.
  const std::vector<std::string> dumpsBefore = DumpFiles();
  std::vector<std::uint8_t> picture0;
  int framesSeen = 0;
  // True once for any number of frames presented since the last call. Asking uses up the answer,
  // so a second call needs yet another frame.
  auto newFrame = [&]
  {
    const bool fresh = grabber.frames > framesSeen;
    framesSeen = grabber.frames;
    return fresh;
  };

  LoopScript script;
  // Screen() gives the picture without overlays; otherwise the white cursor over the button would
  // spoil the test for all green. Steps that check the cursor or a tooltip read grabber.frame
  // instead.
  script.Add("hover highlights",
             [&]
             {
               if (script.IsStepStart())
                 PushMouseMove(onA.x, onA.y);
               return a->GetState() == IS_HIGHLIGHTED && AllOf(Screen(), a->GetRect(), kGreen);
             });
  // With the mouse at 80, 215 the cursor spans 79 to 81 across, so two pixels off the point the
  // green button shows again. newFrame comes first, so an old frame is not examined.
  script.Add("the cursor follows the mouse",
             [&]
             {
               return newFrame() && PixelAt(grabber.frame, onA.x - 1, onA.y - 1) == kWhite &&
                      PixelAt(grabber.frame, onA.x + 1, onA.y + 1) == kWhite &&
                      PixelAt(grabber.frame, onA.x + 2, onA.y + 2) == kGreen;
             });
  // Sends no input, since the pointer has to rest. The tooltip's corner lies 4 pixels right of and
  // below the point, at 84, 219.
  script.Add("resting shows the tooltip below right of the point",
             [&]
             {
               // The latest frame is looked at, new or not: under load the frame
               // that first showed the tooltip may already have been taken by the
               // step before, and nothing asks for another one.
               if (!toolTip->IsDue())
                 return false;
               const std::vector<std::uint8_t>& f = grabber.frame;
               // Frame in the text colour, then the background colour inside.
               return PixelAt(f, onA.x + 4, onA.y + 4) == kBlack &&
                      PixelAt(f, onA.x + 5, onA.y + 5) == kWhite &&
                      PixelAt(f, onA.x + 3, onA.y + 3) != kWhite;
             });
  script.Add("press shows pressed",
             [&]
             {
               if (script.IsStepStart())
                 PushMouseButton(true, onA.x, onA.y);
               return a->GetState() == IS_PRESSED && AllOf(Screen(), a->GetRect(), kRed);
             });
  script.Add("the button hid the tooltip",
             [&]
             {
               // The last frame grabbed showed the tooltip, so a frame without it
               // is one presented since, whenever the loop got to look.
               return !toolTip->IsDue() && PixelAt(grabber.frame, onA.x + 5, onA.y + 5) != kWhite;
             });
  // The point 300, 150 is outside every control. The wait by StepAge gives a wrongly counted click
  // time to arrive; it would make the next step's count 2 instead of 1.
  script.Add("drag out and release: no click",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushMouseMove(300, 150);
                 PushMouseButton(false, 300, 150);
               }
               return a->GetState() == IS_NORMAL && !a->IsHeld() && script.StepAge() > 300;
             });
  // The pointer was left at 300, 150 and has to return first. It stays on the button after the
  // release, hence highlighted and not normal.
  script.Add("press and release: one click",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushMouseMove(onA.x, onA.y);
                 PushMouseButton(true, onA.x, onA.y);
                 PushMouseButton(false, onA.x, onA.y);
               }
               return clicks.a == 1 && a->GetState() == IS_HIGHLIGHTED;
             });
  // Placed as usual, the tooltip would begin at 604, 474, with only 6 rows left above the bottom
  // edge of the 480-line screen.
  script.Add("a tooltip near the corner stays on the screen",
             [&]
             {
               if (script.IsStepStart())
                 PushMouseMove(onB.x, onB.y);
               if (!toolTip->IsDue())
                 return false;
               // Pushed back inside: its frame ends at the screen's right and bottom edges.
               return PixelAt(grabber.frame, 639, 479) == kBlack &&
                      PixelAt(grabber.frame, 638, 478) == kWhite;
             });
  // One page is the height of the box, 300 - 200 = 100 pixels. Leaving the top also enables the
  // page-up button.
  script.Add("page down",
             [&]
             {
               if (script.IsStepStart())
                 PushKey(true, SDLK_PAGEDOWN);
               return scroll->GetScrollOffset() == 100 && up->GetState() != IS_DISABLED;
             });
  // Page Down is still held from the step before, so it is released first. Back at offset 0 there
  // is nothing above, and the button is disabled again.
  script.Add("page up",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushKey(false, SDLK_PAGEDOWN);
                 PushKey(true, SDLK_PAGEUP);
                 PushKey(false, SDLK_PAGEUP);
               }
               return scroll->GetScrollOffset() == 0 && up->GetState() == IS_DISABLED;
             });
  script.Add("Alt+F10 writes a dump",
             [&]
             {
               if (script.IsStepStart())
               {
                 // Saved before the keys are sent, so it holds the picture that the dump is
                 // expected to capture.
                 picture0 = Screen();
                 PushKey(true, SDLK_LALT, KMOD_LALT);
                 PushKey(true, SDLK_F10, KMOD_LALT);
                 PushKey(false, SDLK_F10, KMOD_LALT);
               }
               return DumpFiles().size() == dumpsBefore.size() + 1;
             });
  // Alt stays down until the dump has been found. This step only releases it and waits for
  // nothing.
  script.Add("Alt is let go",
             [&]
             {
               PushKey(false, SDLK_LALT);
               return true;
             });
  // An empty result means that the script ran to its end. The failure message adds the button's
  // state because most steps before the dump depend on it.
  const std::string gaveUp = script.Run(*shell);
  EXPECT_EQ(gaveUp, "") << "button state " << a->GetState() << " held " << a->IsHeld();
  EXPECT_EQ(clicks.a, 1);
  EXPECT_EQ(clicks.b, 0);

  // The dump holds the picture, rows bottom-up.
  std::vector<std::string> dumps = DumpFiles();
  // Removes the earlier paths from the list, which leaves just the dump of this run.
  for (const std::string& old : dumpsBefore)
    dumps.erase(std::remove(dumps.begin(), dumps.end(), old), dumps.end());
  ASSERT_EQ(dumps.size(), 1u);
  {
    std::ifstream file(dumps[0], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file header of 14 bytes, an info header of 40, a palette of 256 entries of 4 bytes, then
    // one byte per pixel: 308278 in all. Rows of 640 bytes are a multiple of 4 and need no
    // padding.
    ASSERT_EQ(bytes.size(), 14u + 40u + 1024u + 640u * 480u);
    ASSERT_EQ(picture0.size(), 640u * 480u);
    const uint8_t* pixels = bytes.data() + 14 + 40 + 1024;
    std::vector<std::uint8_t> rows;
    // The file's last row is the top of the picture, so reading from row 479 down to 0 restores
    // the order of Screen().
    for (int y = 479; y >= 0; --y)
      rows.insert(rows.end(), pixels + y * 640, pixels + (y + 1) * 640);
    EXPECT_TRUE(rows == picture0) << "the dump equals the picture";
  }
  // The block above has closed the stream by now; Windows would refuse to delete a file that is
  // still open.
  std::filesystem::remove(dumps[0]);

  // The tooltip is shared through Get and outlives this test, so it is switched off again. The
  // grabber and the screen are locals and must be detached before they go out of scope.
  toolTip->Enable(false);
  m_display->RemoveAddOn(&grabber);
  manager->HideInterface(&screen);
}
