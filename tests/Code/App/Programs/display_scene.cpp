// Shows a test picture in the game's window and compares a screenshot of the
// X screen with the picture that the display saves. Run on a virtual X
// screen by display_screenshot.sh:
//   display_scene <dib|ddraw|ddraw-window|map|testscreen|form|msgbox> <work folder> <font folder>
// (map: the isometric map view; testscreen and form: the interface tests'
// two screens; msgbox: the game's message box over a full screen). Answers 0
// when every screen pixel shows its picture pixel.
#include "App/InitDisplay.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Text/CFont.h"
#include "Engine/Text/CFormattedText.h"
#include "EngineImages.h"
#include "ImgLib/CKelFonts.h"
#include "Interface/CInterfManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "MessageBoxScene.h"
#include "Platform/Os/WindowMessages.h"
#include "SampleScreens.h"
#include "ScreenShots.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A warm palette of smooth ramps, screen order.
std::vector<uint8_t> ScenePalette()
{
  std::vector<uint8_t> entries(1024);
  for (int i = 0; i < 256; ++i)
  {
    const int band = i / 64;
    const int step = i % 64;
    const int base[4][3] = {{20, 16, 12}, {90, 40, 20}, {30, 60, 90}, {160, 140, 90}};
    for (int c = 0; c < 3; ++c)
      entries[i * 4 + c] =
          static_cast<uint8_t>(std::min(255, base[band][c] + step * (c == band % 3 ? 3 : 1)));
  }
  return entries;
}

// The palette as an image database holds it: one small picture and the
// palette record, made by the picture packer's code.
bool WritePaletteDb(const std::string& path, const std::vector<uint8_t>& palette)
{
  SIndexedPicture square;
  square.width = square.height = 8;
  square.index.assign(64, 70);
  square.opaque.assign(64, 1);
  std::vector<SContainerRecord> records;
  std::string error;
  if (!MakeImageDbRecords({{"SQUARE", square}}, palette.data(), records, error) ||
      !WriteResourceContainer(path, records, error))
  {
    std::fprintf(stderr, "image database: %s\n", error.c_str());
    return false;
  }
  return true;
}

const char* const kText =
    "\\fVLARGE;\\hC;\\c250;220;140;The Marches of Zorvath\n"
    "\\fLARGE;\\hL;\\c230;190;120;Large: \\hR;\\c120;180;240;right column\n"
    "\\fMEDIUM;\\hL;\\c220;220;200;Medium: \\xC9lan, fa\\xE7ade, na\\xEFve \\hR;\\c255;120;080;42 gold\n"
    "\\fNORMAL;\\hL;\\c210;200;180;Unit\\tRace\\tLevel\n"
    "\\hL;Warden\\tHuman\\t3\n\\hL;Ember drake\\tHeretic\\t5\n"
    "\\fMEDBOLD;\\hL;\\c255;240;200;Bold orders: \\c140;220;140;hold the ford\n"
    "\\fSMALL;\\hL;\\c190;190;190;Small print: supplies arrive every third turn.";

const char* const kParagraph = "Beyond the river the old roads climb into the hills, where the watch towers "
                               "still stand and every village keeps a lamp burning for travellers who come "
                               "late. The lords of the marches meet there once a year.";

// Expands the \x escapes of the sample text into Windows-1252 bytes.
std::string Expand(const char* text)
{
  std::string out;
  for (const char* p = text; *p; ++p)
  {
    if (p[0] == '\\' && p[1] == 'x' && p[2] && p[3])
    {
      out += static_cast<char>(std::strtol(std::string(p + 2, 2).c_str(), nullptr, 16));
      p += 3;
      continue;
    }
    out += *p;
  }
  return out;
}

void DrawScene(IDisplay* surface)
{
  uint8_t* pixels = nullptr;
  if (surface->Lock(&pixels) != 0)
    return;
  const int pitch = surface->GetPitch();
  for (int y = 0; y < 480; ++y)
    std::memset(pixels + y * pitch, 20 + y / 40, 640);
  for (int x = 0; x < 256; ++x)
    for (int y = 440; y < 470; ++y)
      pixels[y * pitch + 64 + x * 2] = pixels[y * pitch + 65 + x * 2] = static_cast<uint8_t>(x);
  POINT end{};
  CFormattedText::Get()->Draw(end, pixels, pitch, RECT{20, 16, 620, 300}, Expand(kText).c_str(), false);
  const CFont* font = CKelFonts::Get()->GetNormal().GetFont();
  const uint8_t colour = static_cast<uint8_t>(IPrimaryDisplay::Get()->GetNearestColor(0x00C8E6F0));
  font->DrawText(end, pixels, pitch, RECT{40, 310, 600, 430}, CFont::kJustify, false, colour, kParagraph);
  surface->Unlock();
}

// The isometric map view over a 48-cell map of diamonds coloured by parity
// with a few figures, shown as a full-screen interface; the manager draws
// it and its overlay draws it again at every present.
class CMapScene
{
public:
  CMapScene()
  {
    using enginetest::CTestImage;
    CIsoEngine::Create(48, SmartPtr<C2DImage>(new CTestImage("border", 56, 28, 30, true)));
    SmartPtr<CIsoEngine> iso = CIsoEngine::Get();
    for (int x = 0; x < 48; ++x)
      for (int y = 0; y < 48; ++y)
        iso->SetTile(SIsoCell{x, y},
                     new CTestImage("tile", 56, 28, static_cast<uint8_t>(100 + (x + y) % 2 * 40), true));
    for (int i = 0; i < 12; ++i)
      iso->AddImage(SIsoCell{18 + i, 20 + i % 5}, 3 + i % 3,
                    new CTestImage("figure", 24, 40, static_cast<uint8_t>(180 + i * 4)), 0, -12);
    m_screen = std::make_unique<CInterface>(nullptr, RECT{0, 0, 640, 480});
    auto* view = new CIsoInterface(m_screen.get(), RECT{0, 0, 640, 480});
    m_screen->AddChild(view);
    view->CenterOn(SIsoCell{22, 22});
    CInterfManager::Get()->ShowInterface(m_screen.get());
  }
  ~CMapScene()
  {
    CInterfManager::Get()->HideInterface(m_screen.get());
    m_screen.reset();
    CInterfManager::Release();
    CIsoEngine::Destroy();
  }

private:
  std::unique_ptr<CInterface> m_screen;
};

// One of the interface tests' screens, shown full screen.
class CControlsScene
{
public:
  explicit CControlsScene(bool form) : m_screen(std::make_unique<CInterface>(nullptr, RECT{0, 0, 640, 480}))
  {
    const CFontHandle font = CKelFonts::Get()->GetNormal();
    if (form)
      zvtest::BuildFormScreen(*m_screen, font, m_model);
    else
      zvtest::BuildTestScreen(*m_screen, font, m_clicks);
    CInterfManager::Get()->ShowInterface(m_screen.get());
  }
  ~CControlsScene()
  {
    CInterfManager::Get()->HideInterface(m_screen.get());
    m_screen.reset();
    CInterfManager::Release();
  }

private:
  zvtest::SampleClicks m_clicks;
  zvtest::SFormModel m_model;
  std::unique_ptr<CInterface> m_screen;
};

// Waits for the first present, then saves the picture, takes the
// screenshot and closes the window.
class CShooter
{
public:
  CShooter(std::string folder) : m_folder(std::move(folder)) {}
  bool OnIdle()
  {
    auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
    if (m_done || !display || display->PendingPresents() != 0)
      return false;
    m_done = true;
    m_saved = zvtest::SavePicture(m_folder + "/picture.bmp");
    m_shot = zvtest::TakeScreenDump(m_folder + "/screen.xwd");
    PostMessage(CUIManager::Get()->GetWindow(), WM_CLOSE, 0, 0);
    return false;
  }
  bool Succeeded() const { return m_saved && m_shot; }

private:
  std::string m_folder;
  bool m_done = false;
  bool m_saved = false;
  bool m_shot = false;
};

} // namespace

int main(int argc, char** argv)
{
  if (argc != 4)
  {
    std::fprintf(stderr, "usage: display_scene <dib|ddraw|ddraw-window|map|testscreen|form|msgbox> <work "
                         "folder> <font folder>\n");
    return 2;
  }
  CGlobalServices services;
  if (std::strcmp(argv[1], "msgbox") == 0)
    return RunMessageBoxScene(argv[2], argv[3]);
  const bool directDraw = std::strncmp(argv[1], "ddraw", 5) == 0;
  const bool map = std::strcmp(argv[1], "map") == 0;
  const bool testScreen = std::strcmp(argv[1], "testscreen") == 0;
  const bool form = std::strcmp(argv[1], "form") == 0;
  const bool inWindow = std::strcmp(argv[1], "ddraw-window") == 0;
  const std::string folder = argv[2];
  const std::vector<uint8_t> palette = ScenePalette();
  if (!WritePaletteDb(folder + "/scene.dbi", palette))
    return 1;
  ImageDb images((folder + "/scene.dbi").c_str());
  if (!images.IsOk() || !CKelFonts::Load(argv[3]))
  {
    std::fprintf(stderr, "cannot load the image database or the fonts\n");
    return 1;
  }
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  CFormattedText::Init(fonts->GetSmall(), fonts->GetMedium(), fonts->GetNormal(), fonts->GetLarge(),
                       fonts->GetVLarge(), fonts->GetMedBold());

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  bool shot = false;
  if (shell && InitDisplay(shell->GetWindow(), directDraw, inWindow))
  {
    // The interface tests' screens are drawn in the system palette's colours.
    uint8_t systemPalette[1024];
    GetSystemPalette(systemPalette);
    IPrimaryDisplay::Get()->SetPalette(testScreen || form ? systemPalette : images.GetPalette().GetEntries());
    std::unique_ptr<CMapScene> mapScene;
    std::unique_ptr<CControlsScene> controlsScene;
    if (map)
      mapScene = std::make_unique<CMapScene>();
    else if (testScreen || form)
      controlsScene = std::make_unique<CControlsScene>(form);
    else
    {
      CPrimaryDisplayLock lock;
      if (lock.Begin())
        DrawScene(lock.GetDisplay());
    }
    CShooter shooter(folder);
    const int id = shell->AddIdleHandler(new CIdleHandlerTempl<CShooter>(&shooter, &CShooter::OnIdle));
    shell->Run();
    shell->RemoveIdleHandler(id);
    shot = shooter.Succeeded();
    mapScene.reset();
    controlsScene.reset();
  }
  shell.Reset();
  services.EndAll();
  if (!shot)
  {
    std::fprintf(stderr, "no window, picture or screenshot\n");
    return 1;
  }
  return zvtest::CompareScreenDump(folder + "/screen.xwd", folder + "/picture.bmp");
}
