// bench-links: ai Server Client Network2 Scenario Data Base Platform
// A whole game of computer players on each sample map (ZV_ROOT, or
// build/root when it is not set): every player's computer player plays its
// turns, battles included, until a player wins or 60 rounds pass; the
// figure is turns a second. Beside it, the bookkeeping of the same number of
// turns on the same map without computer players: the server's end of each
// turn and the next one's start. Compute only: nobody listens, nothing is
// sent.
#include "BenchCompare.h"
#include "BenchComputerGame.h"
#include "BenchGameData.h"
#include "ai/Battle/BattleAi.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
constexpr int kRoundLimit = 60;

// Plays the game to its end or the round limit; the turns played.
int PlayWholeGame(CKelServerLogic& logic)
{
  ComputerPlayers players(logic);
  const int limit = kRoundLimit * logic.GetPlayerSlotCount();
  int turns = 0;
  while (logic.GetWinner() == nullptr && turns < limit)
  {
    players.PlayTurn();
    ++turns;
  }
  return turns;
}

// The server's own end of turn and next turn start, that many times.
void KeepTheBooks(CKelServerLogic& logic, int turns)
{
  for (int i = 0; i < turns; ++i)
  {
    logic.EndTurn(logic.GetCurrentPlayerSlot()->playerId);
  }
}

void BM_WholeComputerGame(benchmark::State& state)
{
  for (auto _ : state)
  {
    std::unique_ptr<CKelServerLogic> logic = MakeBenchGame("greatmarch.sg");
    if (!logic)
    {
      state.SkipWithError("no sample");
      return;
    }
    benchmark::DoNotOptimize(PlayWholeGame(*logic));
  }
}
BENCHMARK(BM_WholeComputerGame)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    return 1;
  }
  InstallBattleAi();
  for (const char* map : {"ashenfork.sg", "emberfall.sg", "fourcrowns.sg", "greatmarch.sg"})
  {
    std::unique_ptr<CKelServerLogic> game = MakeBenchGame(map);
    std::unique_ptr<CKelServerLogic> books = MakeBenchGame(map);
    if (!game || !books)
    {
      return 1;
    }
    // One game each: a second game would start from the first one's end.
    int turns = 0;
    const double ours = bench::BestMicros([&] { turns = PlayWholeGame(*game); }, 1);
    const double plain = bench::BestMicros([&] { KeepTheBooks(*books, turns); }, 1);
    std::printf("%s: %d turns, %s, %.1f turns a second\n", map, turns,
                game->GetWinner() != nullptr ? "won" : "no winner", ours > 0 ? turns * 1e6 / ours : 0.0);
    bench::PrintRatio("the whole game of computer players", "the bookkeeping of its turns", ours, plain);
  }
  return bench::RunBenchmarks(argc, argv);
}
