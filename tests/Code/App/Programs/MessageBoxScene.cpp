/*
 * Shows a message box over a striped full screen, saves a picture and a screenshot of it, and
 * checks that Enter and Esc reach the button handler as yes and no. Run loads the resources, opens
 * the window, plays the steps through a LoopScript and then inspects the saved pixels.
 * RunMessageBoxScene calls it first and compares the two images only when it succeeded, because
 * both files come from that run.
 */
#include "MessageBoxScene.h"

#include "App/InitDisplay.h"
#include "App/Startup/LoadInterfText.h"
#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Text/CFormattedText.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "LoopScript.h"
#include "ScreenShots.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
// Collects the answers in the order given, so the steps can compare the whole history and notice a
// missing or doubled one.
struct SAnswers
{
  std::vector<bool> answers;
  void OnButton(CKelmoraMsgBox*, bool ok) { answers.push_back(ok); }
};

// Four bright stripes, so the grey copy beneath the box can be seen.
void AddStripes(CInterface& screen, IPrimaryDisplay& display, std::uint8_t colours[4])
{
  // The display works with palette indexes, so its palette must be set before this runs. The
  // chosen indexes go back to the caller, who looks up their grey counterparts later.
  const std::uint32_t rgb[4] = {0x2020E0, 0x20C020, 0xE02020, 0x20E0E0};
  for (int i = 0; i < 4; ++i)
  {
    colours[i] = static_cast<std::uint8_t>(display.GetNearestColor(rgb[i]));
    const RECT stripe{i * 160, 0, i * 160 + 160, 480};
    screen.AddChild(new CPictureInterf(&screen, stripe, new CImageFill(160, 480, colours[i])));
  }
}

// Takes y from the top. For (5, 5) the row is 479 - 5 = 474, so the offset is 1078 + 474 * 640 + 5
// = 304443. Rows of 640 bytes need no padding. There is no bounds check: the caller must have
// checked the size.
std::uint8_t PictureAt(const std::vector<std::uint8_t>& bmp, int x, int y)
{
  // The picture's rows run bottom-up behind its 1078-byte header.
  return bmp[1078 + static_cast<std::size_t>(479 - y) * 640 + static_cast<std::size_t>(x)];
}

// Always false, so a caller can report and return, or clear its result, in one statement.
bool Fail(const char* text)
{
  std::fprintf(stderr, "%s\n", text);
  return false;
}

bool Run(const std::string& folder, const std::string& interf)
{
  if (!CKelFonts::Load(interf.c_str()))
    return Fail("cannot load the fonts");
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  CFormattedText::Init(fonts->GetSmall(), fonts->GetMedium(), fonts->GetNormal(), fonts->GetLarge(),
                       fonts->GetVLarge(), fonts->GetMedBold());
  SmartPtr<ImageDb> images(new ImageDb((interf + "/Interf.dbi").c_str()));
  if (!images->IsOk())
    return Fail("cannot load Interf.dbi");
  ImageStore store(images, SmartPtr<CMemPool>(new CMemPool(1 << 20, 1 << 20, 0)));
  // Cuts the log back to a single newline. The temporary stream is closed at the end of the
  // statement, before CLogFile is given the path.
  std::ofstream(folder + "/msgbox.log").put('\n');
  CLogFile log((folder + "/msgbox.log").c_str());
  CAutoDialog dialogs(&store, fonts->GetNormal(), false, &log);
  if (!dialogs.LoadFile((interf + "/Interf.dlg").c_str()))
    return Fail("cannot load Interf.dlg");
  if (!LoadInterfText("Tapp.dbf", interf.c_str(), 0, &log).ok)
    return Fail("cannot load Tapp.dbf");

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell || !InitDisplay(shell->GetWindow(), false, false))
    return Fail("no window");
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  const std::uint8_t* palette = images->GetPalette().GetEntries();
  display->SetPalette(palette);
  InitInterfUtils(&dialogs, palette);
  SetInterfErrorOutput(false, &log);

  // From here on failures only clear ok instead of returning, so that the clean-up below always
  // runs. The inner block ends the screen and the answers before the interface resources are
  // released.
  bool ok = true;
  {
    SAnswers answers;
    auto screen = std::make_unique<CFullScreenInterf>();
    std::uint8_t stripes[4];
    AddStripes(*screen, *display, stripes);
    SmartPtr<CInterfManager> manager = CInterfManager::Get();
    manager->ShowInterface(screen.get());
    CTaskManager* tasks = screen->GetTaskManager();
    auto ask = [&]
    {
      // The handler keeps a plain pointer to answers, which must therefore outlive the box.
      tasks->SetTask(new CTaskMsgBox(
          tasks, InterfText(CKelmoraID("X005TA0088")), 1,
          new CKelMsgBoxButtonHandlerTempl<SAnswers>(&answers, &SAnswers::OnButton), nullptr, false));
    };
    // The first box is already set as the task when the script begins, so the first step only has
    // to wait for it to appear.
    ask();
    bool shot = false;
    zvtest::LoopScript script;
    script.Add("the box is shown",
               [&]
               {
                 auto* base = dynamic_cast<CPrimaryDisplayBase*>(display.Get());
                 // Waits until no present is outstanding and the step has lasted a while, so that
                 // the picture and the X screen can show the same frame.
                 if (!base || base->PendingPresents() != 0 || script.StepAge() < 300)
                   return false;
                 // The screenshot is skipped when the picture cannot be saved. The step completes
                 // either way, and shot carries the failure to the check after the script.
                 shot = zvtest::SavePicture(folder + "/picture.bmp") &&
                        std::system(("xwd -root -silent > '" + folder + "/screen.xwd'").c_str()) == 0;
                 return true;
               });
    script.Add("Enter answers yes",
               [&]
               {
                 // The keys go out once, on the step's first pass; later passes only look for the
                 // answer. A second answer would make the comparison fail for good.
                 if (script.IsStepStart())
                 {
                   zvtest::PushKey(true, SDLK_RETURN);
                   zvtest::PushKey(false, SDLK_RETURN);
                 }
                 return answers.answers == std::vector<bool>{true};
               });
    script.Add("a second box",
               [&]
               {
                 ask();
                 return true;
               });
    script.Add("Esc answers no",
               [&]
               {
                 // Gives the second box time to come up before the key is pushed.
                 if (script.StepAge() < 200)
                   return false;
                 // One recorded answer means the second box is still open, so Esc is pushed on
                 // each such pass until the answer arrives.
                 if (answers.answers.size() == 1)
                 {
                   zvtest::PushKey(true, SDLK_ESCAPE);
                   zvtest::PushKey(false, SDLK_ESCAPE);
                 }
                 return answers.answers == std::vector<bool>{true, false};
               });
    // An empty result means that every step finished; otherwise it names the step that did not.
    const std::string gaveUp = script.Run(*shell);
    if (!gaveUp.empty())
      ok = Fail(("the step '" + gaveUp + "' did not happen").c_str());
    if (!shot)
      ok = Fail("no picture or screenshot");
    // Beneath the box the stripes are grey; the box shows its own picture.
    std::ifstream in(folder + "/picture.bmp", std::ios::binary);
    const std::vector<std::uint8_t> bmp((std::istreambuf_iterator<char>(in)), {});
    // The full size is 1078 + 307200 = 308278 bytes. A file that could not be opened gives an
    // empty vector and ends in the else branch.
    if (bmp.size() >= 1078 + 640 * 480)
    {
      const std::uint8_t* grey = GetGreyRemapTable();
      // The stripes are 160 wide, so x = 5 lies in the first and x = 600 in the fourth, both near
      // corners the box leaves free.
      if (PictureAt(bmp, 5, 5) != grey[stripes[0]] || PictureAt(bmp, 600, 470) != grey[stripes[3]])
        ok = Fail("the screen beneath the box is not grey");
      // Both points lie in the first stripe on the same row, so without a box they would be equal.
      if (PictureAt(bmp, 121, 141) == PictureAt(bmp, 5, 141))
        ok = Fail("the box is not drawn");
    }
    else
      ok = Fail("the picture is too short");
    // The box goes first, while the screen whose task manager holds it still exists.
    tasks->SetTask(nullptr);
    manager->HideInterface(screen.get());
    screen.reset();
    CInterfManager::Release();
  }
  // The dialogs are local to this function, so the pointer handed over earlier must be cleared
  // before they are destroyed.
  InitInterfUtils(nullptr, nullptr);
  ReleaseInterfText();
  // The shell, display and fonts end with the program's service owner.
  shell.Reset();
  return ok;
}
}

int RunMessageBoxScene(const std::string& folder, const std::string& interfaceFolder)
{
  if (!Run(folder, interfaceFolder))
    return 1;
  if (const char* screens = std::getenv("ZV_SCREEN_DIR"))
  {
    std::filesystem::create_directories(screens);
    // Copied before the comparison, so the picture is there to look at even when the two images
    // differ. An earlier copy is replaced.
    std::filesystem::copy_file(folder + "/picture.bmp", std::string(screens) + "/message-box.bmp",
                               std::filesystem::copy_options::overwrite_existing);
  }
  return zvtest::CompareScreenDump(folder + "/screen.xwd", folder + "/picture.bmp");
}
