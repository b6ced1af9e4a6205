// A sheet of unit faces on the game's window: for a few units of each race,
// a row per face mode (plain, wounded with its lower part tinted, each tint, dead, stone,
// dimmed), each face drawn as it looks and mirrored, from the built unit
// pictures and image tables through the tint tables of their palette.
// Run on a virtual X screen by run-on-xvfb.sh:
//   face_sheet <output folder> <work folder>
// It saves the picture as "face-sheet.bmp", takes a screenshot and compares
// the two. Answers 0 when they agree.
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Palette/CPalette.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "LoopScript.h"
#include "SampleGlobals.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "TestPaths.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A spearman, a lord's lieutenant and a mage of each race.
const char* const kUnits[] = {"G000UU1011", "G000UU1101", "G000UU1103",
                              "G000UU2101", "G000UU3101", "G000UU4101"};
constexpr int kCellWidth = 52;
constexpr int kCellHeight = 33;

bool Fail(const char* what)
{
  std::fprintf(stderr, "face_sheet: %s\n", what);
  return false;
}

// The sheet: columns of units, each face plain and mirrored side by side;
// rows of the 14 modes. Faces are drawn at half their rows' height apart,
// so each row shows the top of its faces.
class CFaceSheet : public CInterface
{
public:
  CFaceSheet() : CInterface(nullptr, RECT{0, 0, 640, 480})
  {
    // A face of its own per cell: the dead and stone modes stay once set.
    const SmartPtr<CKelUnitImgs> units = CKelUnitImgs::Get();
    for (int mode = 0; mode < CFaceImg::kModeCount; ++mode)
      for (const char* id : kUnits)
        for (bool facing : {true, false})
        {
          m_faces.emplace_back(units->GetUnitFace(CKelmoraID(id), facing));
          if (m_faces.back() != nullptr)
          {
            m_faces.back()->SetMode(mode);
            m_faces.back()->SetPercent(30);
          }
        }
  }

  void Draw(IDisplay* display) override
  {
    uint8_t* pixels = nullptr;
    if (display == nullptr || display->Lock(&pixels) != 0)
      return;
    FillSurfaceRect(pixels, display->GetPitch(), 0, 0, 640, 480, 0);
    display->Unlock();
    const size_t columns = std::size(kUnits) * 2;
    for (size_t cell = 0; cell < m_faces.size(); ++cell)
    {
      CFaceImg* face = m_faces[cell].get();
      if (face == nullptr)
        continue;
      const int x = 4 + static_cast<int>(cell % columns) * kCellWidth;
      const int y = 2 + static_cast<int>(cell / columns) * kCellHeight;
      // Each cell shows the face's upper part, the rest cut by the row.
      const RECT clip{x, y, x + kCellWidth - 2, y + kCellHeight - 2};
      face->Draw(display, POINT{x, y}, &clip);
    }
    CInterface::Draw(display);
  }

private:
  std::vector<std::unique_ptr<CFaceImg>> m_faces;
};

}

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: face_sheet <output folder> <work folder>\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string work = argv[2];
  fs::create_directories(out);
  fs::create_directories(work);
  const fs::path root = zvtest::RootDir();
  if (zvtest::LoadSampleGlobals().code != 0)
    return Fail("the sample game data does not load"), 1;
  ImgLibPools::Create();
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const ImgLoadResult tables = ImgData::Load((root / "Imgdata").string().c_str(), environment.Get());
  if (!tables.ok)
    return Fail(tables.message.c_str()), 1;
  const std::string images = (root / "Imgs1").string();
  CKelUnitImgs::Load(images.c_str(), (root / "Imgs2").string().c_str(), "unit.dbi", "battle.dbi", "battle.ff",
                     nullptr);
  const ImageDb faces((root / "Imgs1" / "unit.dbi").string().c_str());
  if (!faces.IsOk())
    return Fail("unit.dbi does not open"), 1;
  BuildRemapTables(faces.GetPalette().GetEntries());

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  OpenSharedBlitter();
  if (!shell || CPrimaryDisplayDIB::Create(faces.GetPalette().GetEntries()) == nullptr)
    return Fail("no window or display"), 1;
  auto sheet = std::make_unique<CFaceSheet>();
  CInterfManager::Get()->ShowInterface(sheet.get());
  bool ok = true;
  zvtest::LoopScript script;
  script.Add("the sheet of faces",
             [&]
             {
               if (!zvtest::SceneKit::Presented() || script.StepAge() < 500)
                 return false;
               ok = zvtest::SavePicture(out + "/face-sheet.bmp") &&
                    zvtest::TakeScreenDump(work + "/faces.xwd") &&
                    zvtest::CompareScreenDump(work + "/faces.xwd", out + "/face-sheet.bmp") == 0;
               return true;
             });
  const std::string gaveUp = script.Run(*shell);
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "face_sheet: gave up at \"%s\"\n", gaveUp.c_str());
    ok = false;
  }
  CInterfManager::Get()->HideInterface(sheet.get());
  sheet.reset();
  CInterfManager::Release();
  IPrimaryDisplay::SetGlobal({});
  shell.Reset();
  CUIManager::Destroy();
  std::printf("face_sheet: %s\n", ok ? "the screen shows the sheet" : "a check failed");
  return ok ? 0 : 1;
}
