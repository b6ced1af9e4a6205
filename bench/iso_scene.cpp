// bench-links: ImgLib Interface Scenario Data Base Platform
// The scene of the strategic map of the 96-cell sample "greatmarch" (from
// the built tree: ZV_ROOT, or build/root when it is not set), for a human
// lord who has seen the left half: building the whole scene (every tile,
// overlay and fog tile placed, the minimap brought up to date), and one
// redraw of the fog after a stack's move (the cells the move uncovers and
// their neighbours). Beside each, the same number of plain 56 x 28 copies
// into a 640 x 480 picture.
#include "Base/Containers/CMemPool.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchGreatMarch.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoFog.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
SBenchGreatMarch g_world;
CKelmoraID g_player;
// The stack's move: the lord's scouts uncover this square and cover it again.
constexpr MapRect kUncovered{60, 40, 67, 47};

bool SetUp()
{
  if (!LoadBenchGreatMarch(g_world, BenchImageTables::kIsoLayers))
    return false;
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, g_world.scenario.get());
  CKelmoraMapFog* fog = human != nullptr ? GetPlayerFog(g_world.scenario.get(), *human->GetId()) : nullptr;
  if (fog == nullptr || !fog->SetFogArea(true, MapRect{0, 0, 96, 96}, nullptr) ||
      !fog->SetFogArea(false, MapRect{0, 0, 48, 96}, nullptr))
    return false;
  g_player = *human->GetId();
  return CreateBenchMapEngines(g_world);
}

void BuildScene()
{
  BuildIsoScene(g_world.scenario.get(), &g_player);
  int pitch = 0;
  benchmark::DoNotOptimize(CPalMap::Get()->GetPicture(&pitch));
}

// Uncovers (or covers again) the square and redraws the fog of every
// changed cell; answers the number of cells redrawn.
int RedrawFog(bool uncover)
{
  CKelmoraMapFog* fog = GetPlayerFog(g_world.scenario.get(), g_player);
  FogChanges changes;
  fog->SetFogArea(!uncover, kUncovered, &changes);
  for (const auto& [cell, fogged] : changes)
    ShowIsoFogTile(cell, fog, g_world.scenario.get());
  int pitch = 0;
  benchmark::DoNotOptimize(CPalMap::Get()->GetPicture(&pitch));
  return static_cast<int>(changes.size());
}

// The images a whole scene places: a tile per cell, the overlays of forest
// and mountain cells, and a fog tile (with an edge tile on the border) per
// fogged cell.
int CountSceneImages()
{
  int images = 96 * 96;
  CKelmoraMapFog* fog = GetPlayerFog(g_world.scenario.get(), g_player);
  const CKelmoraMap* map = GetKelmoraMap(g_world.scenario.get());
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
    {
      int overlay = 0;
      bool fogged = false;
      images += map->GetOverlayTile(&overlay, {x, y}, g_world.scenario.get()) ? 1 : 0;
      if (fog->GetFog(&fogged, {x, y}) && fogged)
        images += FogEdgeIndex({x, y}, 96) != 0 ? 2 : 1;
    }
  return images;
}

// The baseline: count copies of a 56 x 28 block into a 640 x 480 picture.
void PlainBlits(int count)
{
  static std::vector<uint8_t> picture(640 * 480);
  static std::vector<uint8_t> block(56 * 28, 77);
  for (int i = 0; i < count; ++i)
  {
    const int x = (i * 28) % (640 - 56);
    const int y = (i * 14) % (480 - 28);
    for (int row = 0; row < 28; ++row)
      std::memcpy(&picture[(y + row) * 640 + x], &block[row * 56], 56);
  }
  benchmark::DoNotOptimize(picture.data());
}

void SceneBuild(benchmark::State& state)
{
  for (auto _ : state)
    BuildScene();
}
BENCHMARK(SceneBuild)->Unit(benchmark::kMillisecond);

void FogRedraw(benchmark::State& state)
{
  bool uncover = true;
  for (auto _ : state)
  {
    RedrawFog(uncover);
    uncover = !uncover;
  }
}
BENCHMARK(FogRedraw)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData() || !SetUp())
  {
    std::fprintf(stderr, "the scene of greatmarch cannot be set up from %s\n", BenchRoot().c_str());
    return 1;
  }
  BuildScene();
  const int images = CountSceneImages();
  const double scene = bench::BestMicros([] { BuildScene(); }, 7);
  const double sceneBlits = bench::BestMicros([images] { PlainBlits(images); }, 7);
  std::printf("the scene places %d images\n", images);
  bench::PrintRatio("building the whole scene of the 96-cell map", "plain blits of as many tiles", scene,
                    sceneBlits);
  bool uncover = true;
  const int cells = RedrawFog(true);
  RedrawFog(false);
  const double fog = bench::BestMicros(
      [&uncover]
      {
        RedrawFog(uncover);
        uncover = !uncover;
      },
      15);
  const double fogBlits = bench::BestMicros([cells] { PlainBlits(cells); }, 15);
  std::printf("a stack's move redraws the fog of %d cells\n", cells);
  bench::PrintRatio("one redraw of the fog after a stack's move", "plain blits of as many tiles", fog,
                    fogBlits);
  const int result = bench::RunBenchmarks(argc, argv);
  // The scenario's units go before the game data their modifier chains
  // point into.
  g_world.scenario.reset();
  return result;
}
