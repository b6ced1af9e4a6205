// bench-links: Data Base Platform shp
// The whole six-step load of the game data, each step on its own, and the
// campaign list read after them, from the built data folder: ZV_GLOBALS, or
// build/root/Globals when it is not set; the campaigns from the campaign
// folder beside it, as the game reads them (ZV_CAMPAIGN sets another). Beside it, a plain scan of every
// field of every row of the same tables through shapelib.
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "BenchCompare.h"
#include "Data/Campaigns/CampaignList.h"
#include "Data/Loading/CGlobalData.h"

#include <benchmark/benchmark.h>

#include <shapefil.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
std::string Folder()
{
  const char* folder = std::getenv("ZV_GLOBALS");
  return folder != nullptr ? folder : "build/root/Globals";
}

std::string CampaignFolder()
{
  const char* folder = std::getenv("ZV_CAMPAIGN");
  return folder != nullptr ? folder : (std::filesystem::path(Folder()).parent_path() / "Campaign").string();
}

// Runs steps until `count` have run; false with the message on a failure.
bool RunSteps(CGlobalData& registry, const std::string& folder, IDBenvironment* environment, int count,
              benchmark::State& state)
{
  for (int step = 0; step < count; ++step)
  {
    const GlobalLoadResult result = registry.Load(0, folder.c_str(), environment);
    if (result.code < 0)
    {
      state.SkipWithError(result.message.c_str());
      return false;
    }
  }
  return true;
}

void LoadAllSteps(benchmark::State& state)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = Folder();
  for (auto _ : state)
  {
    CGlobalData registry;
    if (!RunSteps(registry, folder, environment.Get(), CGlobalData::kStepCount, state))
    {
      break;
    }
  }
}
BENCHMARK(LoadAllSteps)->Unit(benchmark::kMillisecond);

// Times step state.range(0); the steps before it run untimed. A failed step
// ends the run with its message, without touching the timer again.
void LoadStep(benchmark::State& state)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = Folder();
  const int step = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    state.PauseTiming();
    OwnerPtr<CGlobalData> registry(new CGlobalData());
    if (!RunSteps(*registry, folder, environment.Get(), step, state))
    {
      break;
    }
    state.ResumeTiming();
    if (!RunSteps(*registry, folder, environment.Get(), 1, state))
    {
      break;
    }
    state.PauseTiming();
    registry.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadStep)->DenseRange(0, CGlobalData::kStepCount - 1)->Unit(benchmark::kMillisecond);

void LoadCampaigns(benchmark::State& state)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = Folder();
  CGlobalData registry;
  if (!RunSteps(registry, folder, environment.Get(), CGlobalData::kStepCount, state))
  {
    return;
  }
  for (auto _ : state)
  {
    const CampaignLoadResult result = LoadCampaignList(CampaignFolder().c_str(), environment.Get(), registry);
    if (!result.success)
    {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
}
BENCHMARK(LoadCampaigns)->Unit(benchmark::kMillisecond);

// The whole load as the game makes it: the six steps, then the campaigns.
bool LoadEverything(IDBenvironment* environment, const std::string& folder)
{
  CGlobalData registry;
  for (int step = 0; step < CGlobalData::kStepCount; ++step)
  {
    if (registry.Load(0, folder.c_str(), environment).code < 0)
      return false;
  }
  return LoadCampaignList(CampaignFolder().c_str(), environment, registry).success;
}

// Every field of every row of every table of the folder.
long ScanFolder(const std::string& folder, int* tables)
{
  long sum = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
  {
    if (entry.path().extension() != ".dbf")
      continue;
    DBFHandle h = DBFOpen(entry.path().c_str(), "rb");
    if (!h)
      continue;
    ++*tables;
    const int rows = DBFGetRecordCount(h), fields = DBFGetFieldCount(h);
    for (int r = 0; r < rows; ++r)
      for (int f = 0; f < fields; ++f)
        sum += DBFReadStringAttribute(h, r, f)[0];
    DBFClose(h);
  }
  return sum;
}

// The same over the tables the game loads: the data folder's and the
// campaign folder's.
long ScanEverything(const std::string& folder, int* tables)
{
  *tables = 0;
  return ScanFolder(folder, tables) + ScanFolder(CampaignFolder(), tables);
}
}

int main(int argc, char** argv)
{
  const std::string folder = Folder();
  {
    SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    if (!LoadEverything(environment.Get(), folder))
    {
      std::fprintf(stderr, "the game data in %s does not load\n", folder.c_str());
      return 1;
    }
  }
  int tables = 0;
  const double ours = bench::BestMicros(
      [&]
      {
        // A fresh environment each time, as at start-up: nothing stays open.
        SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
        LoadEverything(environment.Get(), folder);
      },
      7);
  const double scan =
      bench::BestMicros([&] { benchmark::DoNotOptimize(ScanEverything(folder, &tables)); }, 7);
  char work[64];
  std::snprintf(work, sizeof work, "loading the game data (%d tables)", tables);
  bench::PrintRatio(work, "shapelib scan", ours, scan);
  return bench::RunBenchmarks(argc, argv);
}
