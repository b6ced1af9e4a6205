// bench-links: ImgLib Interface Scenario Data Base Platform
// The map objects of the 96-cell sample "greatmarch" (from the built tree:
// ZV_ROOT, or build/root when it is not set) with the image tables loaded:
// building the whole scene with every object (cities with flags and
// shields, stacks with shadows, landmarks, sites, ruins, bags, roads, marks
// and the footprint shadows) seen in full, and composing the 640 x 480 view
// around the human capital, the densest part of the map. Beside each, as
// many plain 56 x 28 copies into a 640 x 480 picture.
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchGreatMarch.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/ElementDisplay.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr int kWidth = 640;
constexpr int kHeight = 480;
SBenchGreatMarch g_world;
std::vector<uint8_t> g_view(kWidth* kHeight);

bool SetUp()
{
  if (!LoadBenchGreatMarch(g_world, BenchImageTables::kAll))
    return false;
  SetShadowEnabled(true);
  return CreateBenchMapEngines(g_world);
}

void BuildScene()
{
  BuildIsoScene(g_world.scenario.get(), nullptr);
  int pitch = 0;
  benchmark::DoNotOptimize(CPalMap::Get()->GetPicture(&pitch));
}

void Compose()
{
  CIsoEngine::Get()->Get2DEngine()->Draw(g_view.data(), SIZE{kWidth, kHeight}, RECT{0, 0, kWidth, kHeight});
  benchmark::DoNotOptimize(g_view.data());
}

// The identifier of a list entry: the entry itself, or the key of a map's.
const CKelmoraID& IdOf(const CKelmoraID& id)
{
  return id;
}

template <class V> const CKelmoraID& IdOf(const std::pair<const CKelmoraID, V>& entry)
{
  return entry.first;
}

// The records and footprint shadows of every element of a list; with a
// view, only of the elements whose cell lies in it.
template <class T, class List> int CountRecords(const List* list, const RECT* view)
{
  int images = 0;
  if (list == nullptr)
    return 0;
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID id = IdOf(*it);
    const T* element = FindObjectAs<T>(g_world.scenario.get(), &id);
    if (element == nullptr || element->GetPosition() == nullptr || element->GetSize() == nullptr)
      continue;
    if (view != nullptr)
    {
      POINT at{};
      const SIsoCell cell{element->GetPosition()->x, element->GetPosition()->y};
      if (!CIsoEngine::Get()->CellToScreen(cell, at) || at.x < view->left || at.x >= view->right ||
          at.y < view->top || at.y >= view->bottom)
        continue;
    }
    DisplayList records;
    BuildElementDisplay(records, element, g_world.scenario.get(), nullptr);
    images += static_cast<int>(records.size()) + element->GetSize()->width * element->GetSize()->height;
  }
  return images;
}

int CountObjectImages(const RECT* view)
{
  const IKelmoraObjectMap* map = g_world.scenario.get();
  return CountRecords<CFortification>(GetFortificationList(map), view) +
         CountRecords<CKelStack>(GetStackList(map), view) + CountRecords<CKelRoad>(GetRoadList(map), view) +
         CountRecords<CKelLandmark>(GetLandmarkList(map), view) +
         CountRecords<CKelSite>(GetSiteList(map), view) + CountRecords<CKelBag>(GetBagList(map), view) +
         CountRecords<CKelRuin>(GetRuinList(map), view) + CountRecords<CKelTomb>(GetTombList(map), view) +
         CountRecords<CKelRod>(GetRodList(map), view) + CountRecords<CKelCrystal>(GetCrystalList(map), view);
}

// The terrain images of the cells whose corner lies in the view (or of all).
int CountTerrainImages(const RECT* view)
{
  int images = 0;
  const CKelmoraMap* map = GetKelmoraMap(g_world.scenario.get());
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
    {
      POINT at{};
      if (view != nullptr &&
          (!CIsoEngine::Get()->CellToScreen(SIsoCell{x, y}, at) || at.x < view->left - 56 ||
           at.x >= view->right || at.y < view->top - 28 || at.y >= view->bottom))
        continue;
      int overlay = 0;
      images += 1 + (map->GetOverlayTile(&overlay, {x, y}, g_world.scenario.get()) ? 1 : 0);
    }
  return images;
}

// The baseline: count copies of a 56 x 28 block into a 640 x 480 picture.
void PlainBlits(int count)
{
  static std::vector<uint8_t> picture(kWidth * kHeight);
  static std::vector<uint8_t> block(56 * 28, 77);
  for (int i = 0; i < count; ++i)
  {
    const int x = (i * 28) % (kWidth - 56);
    const int y = (i * 14) % (kHeight - 28);
    for (int row = 0; row < 28; ++row)
      std::memcpy(&picture[(y + row) * kWidth + x], &block[row * 56], 56);
  }
  benchmark::DoNotOptimize(picture.data());
}

void SceneWithObjects(benchmark::State& state)
{
  for (auto _ : state)
    BuildScene();
}
BENCHMARK(SceneWithObjects)->Unit(benchmark::kMillisecond);

void DenseView(benchmark::State& state)
{
  for (auto _ : state)
    Compose();
}
BENCHMARK(DenseView)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData() || !SetUp())
  {
    std::fprintf(stderr, "the scene of greatmarch cannot be set up from %s\n", BenchRoot().c_str());
    return 1;
  }
  BuildScene();
  const int images = CountTerrainImages(nullptr) + CountObjectImages(nullptr);
  const double scene = bench::BestMicros([] { BuildScene(); }, 7);
  const double sceneBlits = bench::BestMicros([images] { PlainBlits(images); }, 7);
  std::printf("the scene places %d images\n", images);
  bench::PrintRatio("building the whole scene of the 96-cell map with every object",
                    "plain blits of as many tiles", scene, sceneBlits);

  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  engine->SetViewRect(RECT{0, 0, kWidth, kHeight});
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, g_world.scenario.get());
  const CCapital* capital =
      human != nullptr ? GetPlayerCapital(*human->GetId(), g_world.scenario.get()) : nullptr;
  if (capital == nullptr)
    return 1;
  engine->CenterOn(SIsoCell{capital->GetPosition()->x + 4, capital->GetPosition()->y + 4}, 0, 0);
  Compose();
  const RECT view{0, 0, kWidth, kHeight};
  const int inView = CountTerrainImages(&view) + CountObjectImages(&view);
  const double compose = bench::BestMicros([] { Compose(); }, 30);
  const double composeBlits = bench::BestMicros([inView] { PlainBlits(inView); }, 30);
  std::printf("the view around the human capital holds about %d images\n", inView);
  bench::PrintRatio("composing the 640x480 view around the human capital", "plain blits of as many tiles",
                    compose, composeBlits);
  const int result = bench::RunBenchmarks(argc, argv);
  // The scenario's units go before the game data their modifier chains
  // point into.
  g_world.scenario.reset();
  return result;
}
