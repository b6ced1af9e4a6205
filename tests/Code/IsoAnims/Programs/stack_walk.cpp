// A stack of the human lord walks a bent path on the 96-cell sample: the map
// view follows it and the fog opens around it; then a fire spell strikes
// where it stopped. Run on a virtual X screen by run-on-xvfb.sh:
//   stack_walk <output folder> <work folder>
// The pictures are the installation's own clips: the leader's walk and
// shadow from "iso.ff", the spell's cast and effect from "spells.ff". At set
// frames the engine's animation is held while the picture is saved and the
// screen dumped and compared ("stack-walk-0.bmp" before the start,
// "stack-walk-1.bmp" .. "stack-walk-3.bmp" along the way, "stack-walk-end.bmp"
// after the end; "spell-cast.bmp" and "spell-effect.bmp" while the spell
// plays, "spell-end.bmp" after it). Answers 0 when every check holds.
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
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "ImgLibFixtures.h"
#include "Interface/CInterfManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"
#include "IsoAnims/Move/CKelIsoAnimUnitMove.h"
#include "LoopScript.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "SceneKit.h"
#include "ScreenShots.h"
#include "TestPaths.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;

// The frames of the walk at which the pictures are taken.
constexpr int kShotFrames[] = {4, 9, 14};
// The frames of the spell's pictures (the cast alone, then the cast and its
// effect together, each reporting) at which the spell is shot.
constexpr int kSpellShotFrames[] = {4, 16};
// A fire spell that strikes a stack.
constexpr const char* kShotSpell = "G000SS0020";

bool Fail(const char* what)
{
  std::fprintf(stderr, "stack_walk: %s\n", what);
  return false;
}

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
  return true;
}

// The installation's clip containers loaded as the map's clips; every
// moving picture the walk names is one of their records.
bool LoadClips(const CKelIsoAnimUnitMove& move, const SmartPtr<ImageStore>& isoImages)
{
  const fs::path imgs2 = zvtest::RootDir() / "Imgs2";
  SmartPtr<CNamedRecordIndex> clips(new CNamedRecordIndex((imgs2 / "iso.ff").string().c_str()));
  SmartPtr<CNamedRecordIndex> spells(new CNamedRecordIndex((imgs2 / "spells.ff").string().c_str()));
  if (!clips->IsOpen() || !spells->IsOpen())
    return Fail("iso.ff or spells.ff does not open");
  for (const SMoveSegment& segment : move.GetSegments())
  {
    CImgID stack, shadow;
    move.GetPictureNames(segment, stack, shadow);
    for (const CImgID& name : {stack, shadow})
    {
      uint32_t size = 0;
      const OsFile file = clips->OpenRecord((std::string(name.c_str()) + ".smk").c_str(), &size);
      if (file == kInvalidOsFile)
        return Fail(("iso.ff lacks " + std::string(name.c_str())).c_str());
      OsCloseFile(file);
    }
  }
  if (!KelmoraIso::Load(nullptr, clips, spells, isoImages, TileDBI::Get()))
    return Fail("the iso image table does not load");
  return true;
}

// The first stack of the left half (the path stays in it) outside the
// cities, handed to the lord.
CKelmoraID TakeStack(CKelmoraScenarioMap& scenario, const CKelmoraID& player)
{
  const CKelStackList* stacks = GetStackList(&scenario);
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    const CKelmoraID id = *it;
    CKelStack* stack = FindObjectAs<CKelStack>(&scenario, &id);
    if (stack == nullptr || stack->GetInsideId() != nullptr || !stack->IsLeaderAlive(&scenario))
      continue;
    if (stack->GetPosition()->x >= 4 && stack->GetPosition()->x <= 42 && stack->GetPosition()->y >= 4 &&
        stack->GetPosition()->y < 88 && stack->SetOwner(&scenario, &player))
      return id;
  }
  return CKelmoraID();
}

// Records an animation's frames and its end; holds the engine at the set
// frames.
class CWalkWatch : public IIsoAnimNotify
{
public:
  explicit CWalkWatch(std::vector<int> shots) : m_shots(std::move(shots)) {}
  void OnAnimFrame(C2DImage*, int) override
  {
    ++frames;
    for (int shot : m_shots)
      if (frames == shot)
        CIsoEngine::Get()->EnableAnimation(false);
  }
  void OnAnimEnd(C2DImage*) override { ++ends; }
  int frames = 0;
  int ends = 0;

private:
  std::vector<int> m_shots;
};

bool Shoot(const std::string& picture, const std::string& dump)
{
  if (!zvtest::SavePicture(picture) || !zvtest::TakeScreenDump(dump))
    return Fail("no picture or screenshot");
  return zvtest::CompareScreenDump(dump, picture) == 0;
}

}

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: stack_walk <output folder> <work folder>\n");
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
  const CKelmoraID stackId = TakeStack(*scenario, player);
  if (!stackId.IsValid())
    return Fail("no stack to walk"), 1;
  const MapPosition s = *FindObjectAs<CKelStack>(scenario, &stackId)->GetPosition();
  // Down-right twice, right three times, up once.
  const std::vector<MapPosition> path = {s,
                                         {s.x + 1, s.y + 1},
                                         {s.x + 2, s.y + 2},
                                         {s.x + 3, s.y + 2},
                                         {s.x + 4, s.y + 2},
                                         {s.x + 5, s.y + 2},
                                         {s.x + 5, s.y + 1}};

  CUIManager::Create("Zorvath");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  OpenSharedBlitter();
  const ImageDb terrain((zvtest::RootDir() / "Imgs1" / "terrain.dbi").string().c_str());
  if (!shell || CPrimaryDisplayDIB::Create(terrain.GetPalette().GetEntries()) == nullptr)
    return Fail("no window or display"), 1;

  SAnimContext context;
  // (The display exists now: the clips take its colours.)
  context.objectMap = scenario;
  context.localPlayer = player;
  context.playerSpeed = 1;
  CWalkWatch watch(std::vector<int>(std::begin(kShotFrames), std::end(kShotFrames)));
  std::unique_ptr<CKelAnim> walk = CKelAnimFactory(context).MoveStack(path, stackId, &watch, false);
  auto* move = static_cast<CKelIsoAnimUnitMove*>(walk.get());
  if (move->GetSegments().size() < 3 || !LoadClips(*move, isoImages))
    return Fail("the walk has not its three pieces"), 1;

  bool ok = true;
  CIsoEngine::Create(96, SmartPtr<C2DImage>(KelmoraIso::Get()->GetTile("WAW0000")));
  SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  if (!CPalMap::Load(engine, 96, minimapImages.Get()))
    return Fail("the minimap does not load"), 1;
  BuildIsoScene(scenario, &player);
  auto screen = std::make_unique<CInterface>(nullptr, RECT{0, 0, 640, 480});
  auto* view = new CIsoInterface(screen.get(), RECT{0, 0, 640, 480});
  screen->AddChild(view);
  view->CenterOn(SIsoCell{s.x + 2, s.y + 1});
  CInterfManager::Get()->ShowInterface(screen.get());
  engine->EnableAnimation(true);

  zvtest::LoopScript script;
  script.Add("the stack before its walk",
             [&]
             {
               if (!zvtest::SceneKit::Presented() || script.StepAge() < 500)
                 return false;
               ok = Shoot(out + "/stack-walk-0.bmp", work + "/screen0.xwd") && ok;
               walk->Start();
               return true;
             });
  int held = 0;
  // A picture taken once the watch has held the engine at the frame: the
  // last tick's picture goes to the screen once, then both are compared.
  const auto addHeldShot = [&](const std::string& name, const CWalkWatch& watched, int frame)
  {
    const std::string dump = work + "/" + name + ".xwd";
    script.Add(name,
               [&, name, dump, frame]
               {
                 if (watched.frames < frame || engine->IsAnimationEnabled())
                   return false;
                 if (held != frame)
                 {
                   held = frame;
                   engine->Redraw();
                   return false;
                 }
                 if (!zvtest::SceneKit::Presented() || script.StepAge() < 200)
                   return false;
                 ok = Shoot(out + "/" + name + ".bmp", dump) && ok;
                 engine->EnableAnimation(true);
                 return true;
               });
  };
  int shot = 1;
  for (int frame : kShotFrames)
    addHeldShot("stack-walk-" + std::to_string(shot++), watch, frame);
  script.Add("the stack at the end of its walk",
             [&]
             {
               if (watch.ends == 0)
                 return false;
               if (script.IsStepStart())
               {
                 // What the move command does after the walk: the move and the
                 // stack at its new place.
                 ApplyMoveStack(stackId, path.back(), scenario, 1);
                 ShowIsoStack(FindObjectAs<CKelStack>(scenario, &stackId), scenario, &player, true);
               }
               if (!zvtest::SceneKit::Presented() || script.StepAge() < 300)
                 return false;
               ok = Shoot(out + "/stack-walk-end.bmp", work + "/screen-end.xwd") && ok;
               held = 0;
               return true;
             });
  // The spell strikes the stack where it stopped: its cast, then its effect.
  CWalkWatch spellWatch(std::vector<int>(std::begin(kSpellShotFrames), std::end(kSpellShotFrames)));
  std::unique_ptr<CKelAnim> spell =
      CKelAnimFactory(context).CastSpell(CKelmoraID(kShotSpell), path.back(), true, &spellWatch);
  script.Add("the spell is cast",
             [&]
             {
               spell->Start();
               return true;
             });
  addHeldShot("spell-cast", spellWatch, kSpellShotFrames[0]);
  addHeldShot("spell-effect", spellWatch, kSpellShotFrames[1]);
  script.Add("the map after the spell",
             [&]
             {
               if (spellWatch.ends == 0 || !zvtest::SceneKit::Presented() || script.StepAge() < 300)
                 return false;
               ok = Shoot(out + "/spell-end.bmp", work + "/spell-end.xwd") && ok;
               return true;
             });
  const std::string gaveUp = script.Run(*shell);
  if (!gaveUp.empty())
  {
    std::fprintf(stderr, "stack_walk: gave up at \"%s\"\n", gaveUp.c_str());
    ok = false;
  }
  if (watch.ends != 1)
    ok = Fail("the walk did not end exactly once");
  if (spellWatch.ends != 1)
    ok = Fail("the spell did not end exactly once");
  spell.reset();
  walk.reset();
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
  std::printf("stack_walk: %s\n", ok ? "every check holds" : "a check failed");
  return ok ? 0 : 1;
}
