// bench-links: Scenario Data Base Platform
// Saving and loading a scenario of 2,000 objects (scenario roots of 21
// identifiers each) through the scenario database, beside the same through
// a save file, with the ratio of the two.
#include "BenchCompare.h"

#include "Base/CKelmoraID.h"
#include "Platform/Os/ProgramPath.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Compares two ways of storing the same map, a database folder and a single file, both kept inside
// one temporary folder. main builds the map in g_map, lets MakeDatabase prepare the folder and
// saves once each way, because both loads read what the saves left there. It then prints the best
// times as ratios, runs the registered benchmarks on the same files and finally deletes the
// folder.
constexpr int kObjects = 2000;

const CKelmoraID kScenario = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, 0);

std::filesystem::path BenchFolder()
{
  return std::filesystem::temp_directory_path() / "zv-bench-scenario-db";
}

std::string DatabaseFolder()
{
  return (BenchFolder() / "Scenarios").string();
}

std::string FilePath()
{
  return (BenchFolder() / "bench.sg").string();
}

// A copy of the empty scenario database that the build makes in the
// installation tree beside the benchmarks' folder.
bool MakeDatabase()
{
  char program[4096];
  if (!GetProgramPath(program, sizeof program))
  {
    return false;
  }
  // The first parent_path drops the program's name, the second its folder: /b/bench/prog leads to
  // /b/root/Scenarios.
  const auto built = std::filesystem::path(program).parent_path().parent_path() / "root" / "Scenarios";
  std::error_code failed;
  // The old folder has to go first, since a copy without options does not overwrite existing files
  // but reports an error.
  std::filesystem::remove_all(BenchFolder(), failed);
  std::filesystem::create_directories(BenchFolder(), failed);
  // Each call resets the error code, so the test below sees the copy's result; a parent folder
  // that could not be created makes the copy fail as well.
  std::filesystem::copy(built, DatabaseFolder(), failed);
  if (failed)
  {
    std::fprintf(stderr, "%s: %s\n", built.string().c_str(), failed.message().c_str());
    return false;
  }
  return true;
}

std::unique_ptr<CKelmoraScenarioMap> MakeMap()
{
  auto map = std::make_unique<CKelmoraScenarioMap>(kScenario);
  for (int i = 0; i < kObjects; ++i)
  {
    const CKelmoraID id = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, i);
    auto* root = new CKelmoraScenario(&id);
    root->SetNewContainerIds();
    map->InsertObject(root);
  }
  return map;
}

bool SaveDatabase(CKelmoraScenarioMap& map)
{
  CKelStreamEnvDB env(&kScenario, CKelStreamEnvDB::kModeWrite, DatabaseFolder().c_str());
  // Commit runs only after Stream has succeeded, and the save counts only if both do.
  return map.Stream(&env) && env.Commit();
}

bool LoadDatabase()
{
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvDB env(&kScenario, CKelStreamEnvDB::kModeRead, DatabaseFolder().c_str());
  // The exact count is required, so a load that yields 1,999 of the 2,000 objects fails.
  return map.Stream(&env) && env.Commit() && map.GetObjectCount() == kObjects;
}

bool SaveFile(CKelmoraScenarioMap& map)
{
  CKelStreamEnvFile env(FilePath().c_str(), &kScenario, static_cast<const void*>(nullptr));
  return map.Stream(&env);
}

bool LoadFile()
{
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvFile env(FilePath().c_str(), &kScenario);
  return map.Stream(&env) && map.GetObjectCount() == kObjects;
}

// Takes a callable that returns whether it worked, so one body serves all four benchmarks; a
// failure marks the benchmark and ends its loop.
template <class F> void Run(benchmark::State& state, F work)
{
  for (auto _ : state)
  {
    if (!work())
    {
      state.SkipWithError("failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// The best of several runs, in milliseconds; negative when a run failed.
template <class F> double BestTime(F work)
{
  double best = 1e30;
  for (int i = 0; i < 5; ++i)
  {
    const auto start = std::chrono::steady_clock::now();
    if (!work())
    {
      return -1;
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// Filled by main before the benchmarks run. The lambdas below look it up when called, not when
// registered, since it is still null then.
std::unique_ptr<CKelmoraScenarioMap> g_map;
}

BENCHMARK_CAPTURE(Run, SaveDatabase, [] { return SaveDatabase(*g_map); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, LoadDatabase, [] { return LoadDatabase(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, SaveFile, [] { return SaveFile(*g_map); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, LoadFile, [] { return LoadFile(); })->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  g_map = MakeMap();
  // MakeDatabase must come before SaveFile, because it clears and recreates the folder that holds
  // bench.sg.
  if (!MakeDatabase() || !SaveDatabase(*g_map) || !SaveFile(*g_map))
  {
    std::fprintf(stderr, "the first save failed\n");
    return 1;
  }
  const double saveDb = BestTime([] { return SaveDatabase(*g_map); });
  const double saveFile = BestTime([] { return SaveFile(*g_map); });
  const double loadDb = BestTime(LoadDatabase);
  const double loadFile = BestTime(LoadFile);
  char work[96];
  std::snprintf(work, sizeof work, "saving %d objects to the scenario database", kObjects);
  // BestTime gives milliseconds, while the ratio is passed microseconds: 12.5 becomes 12500.
  bench::PrintRatio(work, "the save file", saveDb * 1000, saveFile * 1000);
  std::snprintf(work, sizeof work, "loading %d objects from the scenario database", kObjects);
  bench::PrintRatio(work, "the save file", loadDb * 1000, loadFile * 1000);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_map.reset();
  std::filesystem::remove_all(BenchFolder());
  return 0;
}
