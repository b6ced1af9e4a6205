// The strategic map of the 96-cell sample on the game's window: the map
// view over the scene (every land, water, forests, mountains and the fog of
// a human lord who has seen the left half) and the minimap beside it.
// Run on a virtual X screen by run-on-xvfb.sh:
//   strategic_map <output folder> <work folder>
// It saves the picture, takes a screenshot and compares the two; then it
// clicks the minimap, checks that the view is centred on the cell under the
// pointer, and does the same again. The pictures are written to the output
// folder ("strategic-map.bmp", "strategic-map-clicked.bmp"). With the image
// tables loaded the map shows its objects: the view then goes to the human
// capital and to a stack of the human lord made invisible (its mark shows)
// beside its own objects ("strategic-map-capital.bmp",
// "strategic-map-stack.bmp"). Answers 0 when every check holds.
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Palette/CPalette.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Interface/CInterfManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "LoopScript.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "TestPaths.h"

#include <cstdio>
#include <memory>
#include <string>

namespace
{
namespace fs = std::filesystem;

constexpr int kMinimapLeft = 488;
constexpr int kMinimapTop = 16;
// The minimap point clicked and the cell it stands for (144 pixels for 96
// cells: two pixels for three cells).
constexpr POINT kClick{kMinimapLeft + 45, kMinimapTop + 105};
constexpr SIsoCell kClickedCell{30, 70};

// The right-hand panel: a plain dark ground under the minimap.
class CPanel : public CInterface
{
public:
  CPanel(CInterface* parent, const RECT& rect, uint8_t colour) : CInterface(parent, rect), m_colour(colour) {}
  void Draw(IDisplay* display) override
  {
    uint8_t* pixels = nullptr;
    if (display == nullptr || display->Lock(&pixels) != 0)
      return;
    const RECT& r = GetRect();
    FillSurfaceRect(pixels, display->GetPitch(), r.left, r.top, r.right - r.left, r.bottom - r.top, m_colour);
    display->Unlock();
    CInterface::Draw(display);
  }

private:
  uint8_t m_colour;
};

bool Fail(const char* what)
{
  std::fprintf(stderr, "strategic_map: %s\n", what);
  return false;
}

// Everything the scene needs, from the built installation tree.
bool LoadImages(SmartPtr<ImageStore>& isoImages, SmartPtr<ImageStore>& minimapImages)
{
  const fs::path root = zvtest::RootDir();
  ImgLibPools::Create();
  const ImgLoadResult tiles = TileDBI::Load((root / "Imgs1" / "terrain.dbi").string().c_str());
  if (!tiles.ok)
    return Fail(tiles.message.c_str());
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const ImgLoadResult tables = ImgData::Load((root / "Imgdata").string().c_str(), environment.Get());
  if (!tables.ok)
    return Fail(tables.message.c_str());
  SmartPtr<ImageDb> iso(new ImageDb((root / "Imgs1" / "iso.dbi").string().c_str()));
  SmartPtr<ImageDb> palmap(new ImageDb((root / "Imgs1" / "palmap.dbi").string().c_str()));
  if (!iso->IsOk() || !palmap->IsOk())
    return Fail("iso.dbi or palmap.dbi does not open");
  isoImages.Reset(new ImageStore(iso, ImgLibPools::Get(ImgLibPools::kIsoImages)));
  minimapImages.Reset(new ImageStore(palmap, ImgLibPools::Get(ImgLibPools::kSpare)));
  // The scene shows no clips yet: the containers stand empty.
  SmartPtr<CNamedRecordIndex> clips(new CNamedRecordIndex((root / "Imgs2" / "iso.ff").string().c_str()));
  if (!KelmoraIso::Load(nullptr, clips, clips, isoImages, TileDBI::Get()))
    return Fail("the iso image table does not load");
  return true;
}

// Saves the picture, dumps the screen and compares them; true when equal.
bool Shoot(const std::string& picture, const std::string& dump)
{
  if (!zvtest::SavePicture(picture) || !zvtest::TakeScreenDump(dump))
    return Fail("no picture or screenshot");
  return zvtest::CompareScreenDump(dump, picture) == 0;
}

// The first stack outside the cities, handed to the lord and made
// invisible, so that its own mark shows; its cell, or (-1, -1).
SIsoCell HandOverStack(CKelmoraScenarioMap& scenario, const CKelmoraID& player)
{
  const CKelStackList* stacks = GetStackList(&scenario);
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    const CKelmoraID id = *it;
    CKelStack* stack = FindObjectAs<CKelStack>(&scenario, &id);
    if (stack != nullptr && stack->GetInsideId() == nullptr && stack->GetOwnerId() == nullptr &&
        stack->SetOwner(&scenario, &player) && stack->SetInvisible(&scenario, nullptr, true))
      return SIsoCell{stack->GetPosition()->x, stack->GetPosition()->y};
  }
  return SIsoCell{-1, -1};
}

// The cell of the lord's capital, or (-1, -1).
SIsoCell CapitalOf(CKelmoraScenarioMap& scenario, const CKelmoraID& player)
{
  const CCapital* capital = GetPlayerCapital(player, &scenario);
  return capital != nullptr ? SIsoCell{capital->GetPosition()->x + 2, capital->GetPosition()->y + 2}
                            : SIsoCell{-1, -1};
}

}

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: strategic_map <output folder> <work folder>\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string work = argv[2];
  fs::create_directories(out);
  fs::create_directories(work);
  CKelmoraScenarioMap* scenario = imglibtest::SampleScenario();
  SmartPtr<ImageStore> isoImages, minimapImages;
  if (scenario == nullptr || !LoadImages(isoImages, minimapImages))
    return 1;
  const CKelmoraID player = imglibtest::HumanPlayer(*scenario);
  if (!imglibtest::ExploreLeftHalf(*scenario, player))
    return Fail("the human lord has no fog"), 1;

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  OpenSharedBlitter();
  const ImageDb terrain((zvtest::RootDir() / "Imgs1" / "terrain.dbi").string().c_str());
  if (!shell || CPrimaryDisplayDIB::Create(terrain.GetPalette().GetEntries()) == nullptr)
    return Fail("no window or display"), 1;
  bool ok = true;
  CIsoEngine::Create(96, SmartPtr<C2DImage>(KelmoraIso::Get()->GetTile("WAW0000")));
  SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  if (!CPalMap::Load(engine, 96, minimapImages.Get()))
    return Fail("the minimap does not load"), 1;
  const SIsoCell stackCell = HandOverStack(*scenario, player);
  const SIsoCell capitalCell = CapitalOf(*scenario, player);
  if (stackCell.x < 0 || capitalCell.x < 0)
    return Fail("no stack outside the cities or no capital"), 1;
  BuildIsoScene(scenario, &player);

  auto screen = std::make_unique<CInterface>(nullptr, RECT{0, 0, 640, 480});
  auto* view = new CIsoInterface(screen.get(), RECT{0, 0, 480, 480});
  screen->AddChild(view);
  auto* panel = new CPanel(screen.get(), RECT{480, 0, 640, 480},
                           static_cast<uint8_t>(IPrimaryDisplay::Get()->GetNearestColor(0x00202830)));
  screen->AddChild(panel);
  panel->AddChild(
      new CPalMapInterf(panel, RECT{kMinimapLeft, kMinimapTop, kMinimapLeft + 144, kMinimapTop + 144}));
  view->CenterOn(SIsoCell{46, 40});
  CInterfManager::Get()->ShowInterface(screen.get());

  zvtest::LoopScript script;
  script.Add("the first picture",
             [&]
             {
               // The window shows once the loop has run a while.
               if (!zvtest::SceneKit::Presented() || script.StepAge() < 500)
                 return false;
               ok = Shoot(out + "/strategic-map.bmp", work + "/screen1.xwd") && ok;
               return true;
             });
  script.Add("a click on the minimap centres the view",
             [&]
             {
               if (script.IsStepStart())
               {
                 zvtest::PushMouseMove(kClick.x, kClick.y);
                 zvtest::PushMouseButton(true, kClick.x, kClick.y);
                 zvtest::PushMouseButton(false, kClick.x, kClick.y);
               }
               SIsoCell centre;
               engine->GetViewCenter(centre, nullptr, nullptr);
               return centre == kClickedCell && CPalMap::Get()->GetViewCell() == kClickedCell;
             });
  script.Add("the picture after the click",
             [&]
             {
               if (!zvtest::SceneKit::Presented() || script.StepAge() < 200)
                 return false;
               ok = Shoot(out + "/strategic-map-clicked.bmp", work + "/screen2.xwd") && ok;
               return true;
             });
  // Shoots the view centred on a cell.
  const auto shootAt = [&](const char* what, const SIsoCell& cell, const char* file, const char* dump)
  {
    script.Add(what,
               [&, cell, file, dump]
               {
                 if (script.IsStepStart())
                   view->CenterOn(cell);
                 if (!zvtest::SceneKit::Presented() || script.StepAge() < 200)
                   return false;
                 ok = Shoot(out + "/" + file, work + "/" + dump) && ok;
                 return true;
               });
  };
  shootAt("the lord's capital with its shield", capitalCell, "strategic-map-capital.bmp", "screen3.xwd");
  shootAt("the lord's invisible stack with its mark", stackCell, "strategic-map-stack.bmp", "screen4.xwd");
  const std::string gaveUp = script.Run(*shell);
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "strategic_map: gave up at \"%s\"\n", gaveUp.c_str());
    ok = false;
  }
  CInterfManager::Get()->HideInterface(screen.get());
  screen.reset();
  CInterfManager::Release();
  CPalMap::Release();
  engine.Reset();
  CIsoEngine::Destroy();
  KelmoraIso::Release();
  ImgData::Destroy();
  IPrimaryDisplay::SetGlobal({});
  shell.Reset();
  CUIManager::Destroy();
  std::printf("strategic_map: %s\n", ok ? "every check holds" : "a check failed");
  return ok ? 0 : 1;
}
