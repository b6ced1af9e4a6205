// bench-links: ImgLib Interface Scenario Data Base Platform Engine
// One frame of the strategic screen's map as the player sees it: the map
// view (416 x 396) centred on the human capital of the 96-cell sample
// "greatmarch", the densest part of the map with every object of the image
// tables, and the minimap beside it, drawn by the interface manager onto
// the device-independent display and presented (SDL's dummy video driver).
// The floor beside it: the same frame as one flat copy of a finished
// 640 x 480 picture into the display, then the same present.
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchGreatMarch.h"
#include "BenchStrategicScreen.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CPrimaryDisplayBase.h"
#include "Engine/Display/CPrimaryDisplayDIB.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Interface/CInterfManager.h"
#include "Interface/Views/CIsoInterface.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
SBenchGreatMarch g_world;

bool LoadScene()
{
  if (!LoadBenchGreatMarch(g_world, BenchImageTables::kAll))
    return false;
  SetShadowEnabled(true);
  if (!CreateBenchMapEngines(g_world))
    return false;
  BuildIsoScene(g_world.scenario.get(), nullptr);
  return true;
}

void BM_StrategicFrame(benchmark::State& state)
{
  for (auto _ : state)
    BenchFrame();
}
BENCHMARK(BM_StrategicFrame)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (!LoadBenchGameData() || !LoadScene())
  {
    std::fprintf(stderr, "the scene of greatmarch cannot be set up from %s\n", BenchRoot().c_str());
    return 1;
  }
  OpenSharedBlitter();
  CUIManager::Create("Zorvath bench");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  const ImageDb terrain((BenchRoot() / "Imgs1" / "terrain.dbi").string().c_str());
  if (!shell || CPrimaryDisplayDIB::Create(terrain.GetPalette().GetEntries()) == nullptr)
    return 1;
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, g_world.scenario.get());
  const CCapital* capital =
      human != nullptr ? GetPlayerCapital(*human->GetId(), g_world.scenario.get()) : nullptr;
  if (capital == nullptr)
    return 1;
  std::unique_ptr<CInterface> screen =
      MakeBenchStrategicScreen(SIsoCell{capital->GetPosition()->x + 2, capital->GetPosition()->y + 2});
  CInterfManager::Get()->ShowInterface(screen.get());
  BenchFrame();
  const std::vector<uint8_t> picture = BenchFlatPicture();
  const double ours = bench::BestMicros([] { BenchFrame(); }, 30);
  const double floor = bench::BestMicros([&] { BenchFlatFrame(picture); }, 30);
  bench::PrintRatio("one frame of the strategic map around the human capital (compose and present)",
                    "flat copy of the frame and present", ours, floor);
  const int result = bench::RunBenchmarks(argc, argv);
  CInterfManager::Get()->HideInterface(screen.get());
  screen.reset();
  // The scenario's units go before the game data their modifier chains
  // point into.
  g_world.scenario.reset();
  return result;
}
