// bench-links: Data Base Platform
// The whole six-step load of the game data, each step on its own, and the
// campaign list read after them, from the built data folder: ZV_GLOBALS, or
// build/root/Globals when it is not set.
#include "Base/IDBenvironment.h"
#include "Base/OpenDbEnvironment.h"
#include "Base/OwnerPtr.h"
#include "Base/SmartPtr.h"
#include "Data/CGlobalData.h"
#include "Data/CampaignList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{
std::string Folder()
{
  const char* folder = std::getenv("ZV_GLOBALS");
  return folder != nullptr ? folder : "build/root/Globals";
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
    const CampaignLoadResult result = LoadCampaignList(folder.c_str(), environment.Get(), registry);
    if (!result.success)
    {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
}
BENCHMARK(LoadCampaigns)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
