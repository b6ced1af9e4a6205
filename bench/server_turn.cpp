// bench-links: Server Client Network2 Scenario Data Base Platform
// One whole round of the server on the 96-cell sample scenario "greatmarch"
// (ZV_ROOT, or build/root when it is not set) for its four players: each
// player's end of turn and the next one's turn start (spell effects, cities
// and stacks cared for, land spreading around cities, income, relations,
// spies) with the round's own processing and the commands and refreshes it
// builds (nobody listens, so nothing is sent), beside the plain cost of
// visiting every object of the scenario once.
#include "Base/CKelmoraID.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/PlayerSlot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{
const CKelmoraID kCampaign("C000CC0001");

// The server's logic with the sample loaded as a new game and its first
// round begun; null when the sample does not load.
std::unique_ptr<CKelServerLogic> MakeServer()
{
  auto logic = std::make_unique<CKelServerLogic>(nullptr, false, 1);
  const std::string path = (BenchRoot() / "Exports" / "greatmarch.sg").string();
  if (!logic->LoadFromSaveFile(path.c_str(), kCampaign, true, false) || logic->GetPlayerSlotCount() != 4)
  {
    std::fprintf(stderr, "%s does not load as a game of four players\n", path.c_str());
    return nullptr;
  }
  logic->StartNewRound();
  logic->StartPlayerTurn();
  return logic;
}

void PlayRound(CKelServerLogic& logic)
{
  for (int i = 0; i < logic.GetPlayerSlotCount(); ++i)
  {
    const CKelmoraID player = logic.GetCurrentPlayerSlot()->playerId;
    logic.EndTurn(player);
  }
}

// The baseline: every object of the scenario looked at once.
uint32_t VisitEveryObject(const CKelmoraScenarioMap& map)
{
  uint32_t sum = 0;
  map.ForEach([&sum](const IKelScenarioObject* object) { sum += object->GetId()->GetValue(); });
  return sum;
}

void BM_ServerRound(benchmark::State& state)
{
  std::unique_ptr<CKelServerLogic> logic = MakeServer();
  if (!logic)
  {
    state.SkipWithError("no sample");
    return;
  }
  for (auto _ : state)
  {
    PlayRound(*logic);
  }
}
BENCHMARK(BM_ServerRound)->Unit(benchmark::kMillisecond);

void BM_VisitEveryObject(benchmark::State& state)
{
  std::unique_ptr<CKelServerLogic> logic = MakeServer();
  if (!logic)
  {
    state.SkipWithError("no sample");
    return;
  }
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(VisitEveryObject(*logic->GetScenarioMap()));
  }
}
BENCHMARK(BM_VisitEveryObject)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  std::unique_ptr<CKelServerLogic> logic = MakeServer();
  if (!logic)
  {
    return 1;
  }
  const double ours = bench::BestMicros([&] { PlayRound(*logic); }, 5);
  uint32_t sink = 0;
  const double plain = bench::BestMicros([&] { sink += VisitEveryObject(*logic->GetScenarioMap()); }, 5);
  bench::PrintRatio("one round of four players' turns", "visiting every object once", ours, plain);
  benchmark::DoNotOptimize(sink);
  return bench::RunBenchmarks(argc, argv);
}
