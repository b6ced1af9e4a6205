// A stack of the human lord walks a bent path on the 96-cell sample: the map
// view follows it and the fog opens around it. Run on a virtual X screen by
// run-on-xvfb.sh:
//   stack_walk <output folder> <work folder>
// The stack's moving pictures are clips written by the content tools. At
// set frames of the walk the engine's animation is held while the picture
// is saved and the screen dumped and compared ("stack-walk-0.bmp" before
// the start, "stack-walk-1.bmp" .. "stack-walk-3.bmp" along the way,
// "stack-walk-end.bmp" after the end). Answers 0 when every check holds.
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Content/Media/SmackEncoder.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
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

bool Fail(const char* what)
{
  std::fprintf(stderr, "stack_walk: %s\n", what);
  return false;
}

// A walking figure in the screen's colours: a red body with a yellow band
// that moves down on each frame; the shadow a dark flat patch.
SSmackSource Figure(bool shadow)
{
  const auto colour = [](uint32_t bgr)
  { return static_cast<uint8_t>(IPrimaryDisplay::Get()->GetNearestColor(bgr)); };
  SSmackSource clip;
  clip.width = shadow ? 24 : 20;
  clip.height = shadow ? 10 : 32;
  std::vector<uint8_t> palette(768, 0);
  for (int i = 0; i < 256; ++i)
  {
    palette[i * 3] = static_cast<uint8_t>(i);
    palette[i * 3 + 1] = static_cast<uint8_t>(i / 2);
    palette[i * 3 + 2] = static_cast<uint8_t>(255 - i);
  }
  clip.palettes.push_back(palette);
  for (int f = 0; f < 4; ++f)
  {
    std::vector<uint8_t> frame(clip.width * clip.height, colour(shadow ? 0x00101010 : 0x000000E0));
    if (!shadow)
      for (uint32_t x = 0; x < clip.width; ++x)
        frame[(8 * static_cast<uint32_t>(f) + 2) * clip.width + x] = colour(0x0000F0F0);
    frame[0] = 7; // the key colour
    clip.frames.push_back(frame);
  }
  return clip;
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

// The moving pictures the walk names, as clips in a container of the work
// folder, loaded as the map's clips.
bool LoadClips(const CKelIsoAnimUnitMove& move, const std::string& work,
               const SmartPtr<ImageStore>& isoImages)
{
  std::set<std::string> names;
  for (const SMoveSegment& segment : move.GetSegments())
  {
    CImgID stack, shadow;
    move.GetPictureNames(segment, stack, shadow);
    names.insert(stack.c_str());
    names.insert(shadow.c_str());
  }
  std::vector<std::pair<std::string, SSmackSource>> clips;
  for (const std::string& name : names)
    if (!name.empty())
      clips.emplace_back(name + ".smk", Figure(GetImageNameCategory(name.c_str()) == 15));
  const std::string path = work + "/walk.ff";
  if (clips.empty() || !imglibtest::WriteClipFile(path, clips))
    return Fail("no clips for the walk");
  SmartPtr<CNamedRecordIndex> container(new CNamedRecordIndex(path.c_str()));
  if (!KelmoraIso::Load(nullptr, container, container, isoImages, TileDBI::Get()))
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

// Records the walk's frames and its end; holds the engine at the set frames.
class CWalkWatch : public IIsoAnimNotify
{
public:
  void OnAnimFrame(C2DImage*, int) override
  {
    ++frames;
    for (int shot : kShotFrames)
      if (frames == shot)
        CIsoEngine::Get()->EnableAnimation(false);
  }
  void OnAnimEnd(C2DImage*) override { ++ends; }
  int frames = 0;
  int ends = 0;
};

bool Shoot(const std::string& picture, const std::string& dump)
{
  if (!zvtest::SavePicture(picture) || !zvtest::TakeScreenDump(dump))
    return Fail("no picture or screenshot");
  return zvtest::CompareScreenDump(dump, picture) == 0;
}

bool PresentsSettled()
{
  auto* display = dynamic_cast<CPrimaryDisplayBase*>(IPrimaryDisplay::Get().Get());
  return display != nullptr && display->PendingPresents() == 0;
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
  CWalkWatch watch;
  std::unique_ptr<CKelAnim> walk = CKelAnimFactory(context).MoveStack(path, stackId, &watch, false);
  auto* move = static_cast<CKelIsoAnimUnitMove*>(walk.get());
  if (move->GetSegments().size() < 3 || !LoadClips(*move, work, isoImages))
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
               if (!PresentsSettled() || script.StepAge() < 500)
                 return false;
               ok = Shoot(out + "/stack-walk-0.bmp", work + "/screen0.xwd") && ok;
               walk->Start();
               return true;
             });
  int shot = 1;
  int held = 0;
  for (int frame : kShotFrames)
  {
    const std::string name = "stack-walk-" + std::to_string(shot);
    const std::string dump = work + "/screen" + std::to_string(shot) + ".xwd";
    ++shot;
    script.Add(name,
               [&, frame, name, dump]
               {
                 if (watch.frames < frame || engine->IsAnimationEnabled())
                   return false;
                 if (held != frame)
                 {
                   // The last tick's picture goes to the screen once.
                   held = frame;
                   engine->Redraw();
                   return false;
                 }
                 if (!PresentsSettled() || script.StepAge() < 200)
                   return false;
                 ok = Shoot(out + "/" + name + ".bmp", dump) && ok;
                 engine->EnableAnimation(true);
                 return true;
               });
  }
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
               if (!PresentsSettled() || script.StepAge() < 300)
                 return false;
               ok = Shoot(out + "/stack-walk-end.bmp", work + "/screen-end.xwd") && ok;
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
