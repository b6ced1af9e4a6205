// bench-links: Scenario Data Base Platform
// What starting the largest sample scenario costs: the game data loaded,
// then the 96-cell scenario "greatmarch" loaded from its export and from
// the scenario database of the built tree (ZV_ROOT, or build/root when it
// is not set). Beside it, every byte of the same files read through a
// buffered C stream.
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
namespace fs = std::filesystem;

const CKelmoraID kScenario("S203SC0000");

bool LoadExport()
{
  const std::string path = (BenchRoot() / "Exports" / "greatmarch.sg").string();
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvFile env(path.c_str(), &kScenario);
  return map.Stream(&env) && map.GetObjectCount() > 0;
}

bool LoadDatabase()
{
  const std::string folder = (BenchRoot() / "Scenarios").string();
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvDB env(&kScenario, CKelStreamEnvDB::kModeRead, folder.c_str());
  return map.Stream(&env) && env.Commit() && map.GetObjectCount() > 0;
}

// The floor: every byte of the export and the database tables.
std::size_t ReadFiles()
{
  std::size_t total = 0;
  const auto read = [&](const fs::path& path)
  {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
      return;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
      total += got + static_cast<unsigned char>(buffer[0]);
    std::fclose(file);
  };
  read(BenchRoot() / "Exports" / "greatmarch.sg");
  for (const auto& entry : fs::directory_iterator(BenchRoot() / "Scenarios"))
    read(entry.path());
  return total;
}

void LoadFromExport(benchmark::State& state)
{
  for (auto _ : state)
  {
    if (!LoadExport())
    {
      state.SkipWithError("the export does not load");
      break;
    }
  }
}
BENCHMARK(LoadFromExport)->Unit(benchmark::kMillisecond);

void LoadFromDatabase(benchmark::State& state)
{
  for (auto _ : state)
  {
    if (!LoadDatabase())
    {
      state.SkipWithError("the database scenario does not load");
      break;
    }
  }
}
BENCHMARK(LoadFromDatabase)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
  const double start = bench::CpuMicros(CLOCK_THREAD_CPUTIME_ID);
  if (!LoadBenchGameData())
  {
    std::fprintf(stderr, "the game data in %s does not load\n", BenchRoot().c_str());
    return 1;
  }
  const double globals = bench::CpuMicros(CLOCK_THREAD_CPUTIME_ID) - start;
  if (!LoadExport() || !LoadDatabase())
  {
    std::fprintf(stderr, "the sample scenario greatmarch does not load from %s\n", BenchRoot().c_str());
    return 1;
  }
  const double fromExport = bench::BestMicros([] { LoadExport(); }, 7);
  const double fromDatabase = bench::BestMicros([] { LoadDatabase(); }, 7);
  const double plain = bench::BestMicros([] { benchmark::DoNotOptimize(ReadFiles()); }, 7);
  std::printf("game data %.0f us + scenario from .sg %.0f us + from the database %.0f us = %.0f us\n",
              globals, fromExport, fromDatabase, globals + fromExport + fromDatabase);
  bench::PrintRatio("loading the 96-cell scenario from .sg and database", "buffered read of the files",
                    fromExport + fromDatabase, plain);
  return bench::RunBenchmarks(argc, argv);
}
