// bench-links: ai Server Client Network2 Scenario Data Base Platform
// One computer player's whole turn on the 96-cell sample scenario
// "greatmarch" (ZV_ROOT, or build/root when it is not set) with its four
// players: its managers from the leader upgrades to the end of the turn,
// and the next player's turn start that its end of turn sets off; beside
// the server's own end of a turn and the next turn start, without a
// computer player. Compute only: nobody listens, nothing is sent. A second
// line sets the path searches of a turn (every stack of the player to every
// foreign city, as its map moves look for their ways) beside the whole turn:
// the share of the turn that path search can take.
#include "Base/CKelmoraID.h"
#include "BenchCompare.h"
#include "BenchComputerGame.h"
#include "BenchGameData.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Rules/CStackMovePath.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<CKelServerLogic> MakeServer()
{
  return MakeBenchGame("greatmarch.sg", 4);
}

// Paths of the current player's stacks to every city of another owner.
int SearchPlayerPaths(CKelServerLogic& logic)
{
  CKelmoraScenarioMap* map = logic.GetScenarioMap();
  const CKelmoraID player = logic.GetCurrentPlayerSlot()->playerId;
  const CFortificationList* cities = GetFortificationList(map);
  int found = 0;
  for (const CKelmoraID& id : *GetStackList(map))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    if (stack == nullptr || stack->GetOwnerId() == nullptr || !(*stack->GetOwnerId() == player))
    {
      continue;
    }
    for (auto it = cities->Begin(); it != cities->End(); ++it)
    {
      const CFortification* city = FindObjectAs<CFortification>(map, &*it);
      if (city != nullptr && !(city->GetOwnerId() != nullptr && *city->GetOwnerId() == player))
      {
        CStackMovePath path(map, id, GetFortificationCorner(*it, map), false, true, false);
        found += path.HasPath() ? 1 : 0;
      }
    }
  }
  return found;
}

void EndServerTurn(CKelServerLogic& logic)
{
  logic.EndTurn(logic.GetCurrentPlayerSlot()->playerId);
}

void BM_ComputerPlayerTurn(benchmark::State& state)
{
  std::unique_ptr<CKelServerLogic> logic = MakeServer();
  if (!logic)
  {
    state.SkipWithError("no sample");
    return;
  }
  ComputerPlayers players(*logic);
  for (auto _ : state)
  {
    players.PlayTurn();
  }
}
BENCHMARK(BM_ComputerPlayerTurn)->Unit(benchmark::kMillisecond);

void BM_ServerTurn(benchmark::State& state)
{
  std::unique_ptr<CKelServerLogic> logic = MakeServer();
  if (!logic)
  {
    state.SkipWithError("no sample");
    return;
  }
  for (auto _ : state)
  {
    EndServerTurn(*logic);
  }
}
BENCHMARK(BM_ServerTurn)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  std::unique_ptr<CKelServerLogic> aiGame = MakeServer();
  std::unique_ptr<CKelServerLogic> plainGame = MakeServer();
  if (!aiGame || !plainGame)
  {
    return 1;
  }
  ComputerPlayers players(*aiGame);
  const double ours = bench::BestMicros([&] { players.PlayTurn(); }, 8);
  const double plain = bench::BestMicros([&] { EndServerTurn(*plainGame); }, 8);
  bench::PrintRatio("one computer player's turn of four", "the server's turn without computer players", ours,
                    plain);
  std::unique_ptr<CKelServerLogic> pathGame = MakeServer();
  int paths = 0;
  const double search = bench::BestMicros([&] { paths = SearchPlayerPaths(*pathGame); }, 8);
  std::printf("%d paths found\n", paths);
  bench::PrintRatio("the path searches of a turn", "one computer player's turn", search, ours);
  return bench::RunBenchmarks(argc, argv);
}
