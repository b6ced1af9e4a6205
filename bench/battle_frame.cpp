// bench-links: ZvBattleScreenScene ZvBattleFixtures ai
// One frame of the battle screen as the player watches a battle: the
// content's battle dialog with both panels of six unit slots (faces, hit
// points, marks), the battlefield with every unit's clip standing before
// the neutral land's background, drawn by the interface manager onto the
// device-independent display and presented (SDL's dummy video driver).
// The battle is two full stacks of the sample game data: a lieutenant and
// five spearmen against the same. The floor beside it: the same frame as
// one flat copy of a finished 640 x 480 picture into the display, then the
// same present (as the strategic map's frame benchmark measures it).
#include "BattleScene.h"
#include "BattleScreenScene.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "BenchScreenFrame.h"

#include "App/InitDisplay.h"
#include "Base/CLogFile.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "ImgLib/ImgLibPools.h"
#include "Interface/CInterfManager.h"
#include "Server/Rules/CBattleState.h"
#include "Strategic/Battle/Screen/CBatViewer.h"
#include "Strategic/Battle/Screen/IBatNotify.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// The neutral land's battlefield.
constexpr int kNeutralField = 16;
constexpr int kPositions = 6;

// The screen only watches: nothing is sent anywhere.
class CWatchOnly : public IBatNotify
{
public:
  void SendBattleAction(const CBattleState&, int, const CKelmoraID&) override {}
  void OnResultShown() override {}
  void OnViewerClosed() override {}
};

// A stack of the player led by a lieutenant with a spearman at every other
// position.
CKelmoraID FullStack(zvtest::BattleScene& scene, int player, MapPosition cell)
{
  const CKelmoraID stack = scene.AddStack("G000UU1101", player, cell, 0);
  for (int position = 1; position < kPositions; ++position)
    scene.AddUnit(stack, "G000UU1011", position);
  return stack;
}

void BM_BattleFrame(benchmark::State& state)
{
  for (auto _ : state)
    BenchFrame();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // A log file that does not exist keeps the log silent.
  CLogFile log("");
  zvtest::BattleScreenScene screens(log);
  if (!LoadBenchGameData())
    return 1;
  ImgLibPools::Create();
  if (!screens.Load(BenchRoot()))
  {
    std::fprintf(stderr, "the battle screen cannot be set up from %s\n", BenchRoot().c_str());
    return 1;
  }
  CUIManager::Create("Zorvath bench");
  SmartPtr<CUIManager> shell = CUIManager::Get();
  if (!shell || !InitDisplay(shell->GetWindow(), false, false))
    return 1;
  screens.UsePalette();

  zvtest::BattleScene scene;
  const CKelmoraID attacker = FullStack(scene, 2, {33, 33});
  const CKelmoraID defender = FullStack(scene, 0, {34, 34});
  CWatchOnly notify;
  auto viewer = std::make_unique<CBatViewer>(nullptr, CBattleState(scene.Map(), attacker, defender),
                                             scene.Map(), kNeutralField, &notify);
  if (!viewer->GetUnitAt(true, kPositions - 1) || !viewer->GetUnitAt(false, kPositions - 1))
  {
    std::fprintf(stderr, "the battle screen does not show both full stacks\n");
    return 1;
  }
  CInterfManager::Get()->ShowInterface(viewer.get());
  BenchFrame();
  const std::vector<std::uint8_t> picture = BenchFlatPicture();
  const double ours = bench::BestMicros([] { BenchFrame(); }, 30);
  const double floor = bench::BestMicros([&] { BenchFlatFrame(picture); }, 30);
  bench::PrintRatio("one frame of the battle screen, six against six (compose and present)",
                    "flat copy of the frame and present", ours, floor);
  const int result = bench::RunBenchmarks(argc, argv);
  CInterfManager::Get()->HideInterface(viewer.get());
  viewer.reset();
  DrainDeleteLater();
  CInterfManager::Release();
  screens.Release();
  return result;
}
