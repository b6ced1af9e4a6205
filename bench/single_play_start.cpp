// bench-links: ZvGameHarness Server
// What a player waits for when a single game starts: from creating the
// server thread on the loopback until the client holds every object of the
// 96-cell sample scenario "greatmarch" (the lobby's questions, the start,
// the object batches and the start message), read from the built tree
// (ZV_ROOT, or build/root when it is not set). Beside it, the same export
// loaded straight into an object map plus a copy of its bytes: the floor of
// reading the scenario and handing it over.
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "GameHarness.h"

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Shell/CUIManager.h"
#include "Client/Lobby/CGameVersionMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CMenusAnsRaceMsg.h"
#include "Client/Lobby/CMenusReqInfoMsg.h"
#include "Client/Lobby/CMenusReqLordMsg.h"
#include "Client/Lobby/CMenusReqRaceMsg.h"
#include "Client/Lobby/CMenusReqStartGameMsg.h"
#include "Client/Lobby/CMenusReqVersionMsg.h"
#include "Client/Lobby/CStartScenarioMsg.h"
#include "Client/Session/CKelClient.h"
#include "Client/Session/CKelDataCache.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

const CKelmoraID kScenario("S203SC0000");
const CKelmoraID kCampaign("C000CC0001");

std::string ExportPath()
{
  return (BenchRoot() / "Exports" / "greatmarch.sg").string();
}

// The client's side of a new single game, as the menus play it: each
// question waits for its answer; done when the start message has come, which
// the server sends after the last batch of objects.
bool StartGame(zvtest::CGameHarness& game)
{
  CMenusReqVersionMsg version;
  CMenusReqInfoMsg info;
  CMenusReqRaceMsg race(LRaceCategory::L_HUMAN);
  CMenusReqLordMsg lord(LLordCategory::L_WARRIOR, 2, "Edda");
  CMenusReqStartGameMsg start;
  return game.Start(new CKelServerBuilderFull(ExportPath().c_str(), kCampaign, 1, true, false, false, 1)) &&
         game.SendToServer(version) && game.WaitFor(CGameVersionMsg::kMsgName) && game.SendToServer(info) &&
         game.WaitFor(CMenusAnsInfoMsg::kMsgName) && game.SendToServer(race) &&
         game.WaitFor(CMenusAnsRaceMsg::kMsgName) && game.SendToServer(lord) && game.SendToServer(start) &&
         game.WaitFor(CStartScenarioMsg::kMsgName);
}

// Whether the client's cache holds as many objects as the server's map.
bool ClientHoldsEverything(const zvtest::CGameHarness& game)
{
  const CKelDataCache* cache = game.GetClient() != nullptr ? game.GetClient()->GetDataCache() : nullptr;
  const CKelmoraScenarioMap* server = game.GetServer()->GetLogic()->GetScenarioMap();
  return cache != nullptr && server != nullptr && cache->GetObjectCount() == server->GetObjectCount() &&
         cache->GetObjectCount() > 0;
}

struct StartTimes
{
  double wall = 0;
  double processor = 0;
};

// One start, timed until the client holds the scenario; the server thread
// stops outside the measure.
bool TimeOneStart(StartTimes* times)
{
  auto game = std::make_unique<zvtest::CGameHarness>();
  const double wall = bench::CpuMicros(CLOCK_MONOTONIC);
  const double processor = bench::CpuMicros(CLOCK_PROCESS_CPUTIME_ID);
  const bool started = StartGame(*game);
  times->wall = bench::CpuMicros(CLOCK_MONOTONIC) - wall;
  times->processor = bench::CpuMicros(CLOCK_PROCESS_CPUTIME_ID) - processor;
  const bool whole = started && ClientHoldsEverything(*game);
  game.reset();
  return whole;
}

// The floor: the export read into an object map and its bytes copied once.
std::vector<char> g_exportBytes;
std::vector<char> g_copy;

bool LoadAndCopy()
{
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvFile env(ExportPath().c_str(), &kScenario);
  const bool loaded = map.Stream(&env) && map.GetObjectCount() > 0;
  std::memcpy(g_copy.data(), g_exportBytes.data(), g_exportBytes.size());
  benchmark::DoNotOptimize(g_copy.data());
  return loaded;
}

void SinglePlayStart(benchmark::State& state)
{
  for (auto _ : state)
  {
    StartTimes times;
    if (!TimeOneStart(&times))
    {
      state.SkipWithError("the sample scenario does not reach the client whole");
      break;
    }
    state.SetIterationTime(times.wall / 1e6);
  }
}
BENCHMARK(SinglePlayStart)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
  std::ifstream file(ExportPath(), std::ios::binary);
  g_exportBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  g_copy.resize(g_exportBytes.size());
  if (!LoadBenchGameData() || g_exportBytes.empty() || !LoadAndCopy())
  {
    std::fprintf(stderr, "the game data or the sample scenario greatmarch do not load from %s\n",
                 BenchRoot().c_str());
    return 1;
  }
  zvtest::CTestServerEnvironment environment((BenchRoot() / "Scenarios").string(),
                                             fs::temp_directory_path().string());
  StartTimes best{1e30, 1e30};
  for (int i = 0; i < 7; ++i)
  {
    StartTimes times;
    if (!TimeOneStart(&times))
    {
      std::fprintf(stderr, "the sample scenario greatmarch does not reach the client whole\n");
      return 1;
    }
    best.wall = std::min(best.wall, times.wall);
    best.processor = std::min(best.processor, times.processor);
  }
  const double floorWall = bench::BestMicros([] { LoadAndCopy(); }, 7, CLOCK_MONOTONIC);
  const double floorProcessor = bench::BestMicros([] { LoadAndCopy(); }, 7);
  std::printf("single-play start of the 96-cell scenario: %.1f ms until the client holds it (goal 300 ms)\n",
              best.wall / 1e3);
  bench::PrintRatio("single-play start, elapsed", "export load plus memcpy", best.wall, floorWall);
  bench::PrintRatio("single-play start, processor time of both threads", "export load plus memcpy",
                    best.processor, floorProcessor);
  const int result = bench::RunBenchmarks(argc, argv);
  CUIManager::Destroy();
  return result;
}
