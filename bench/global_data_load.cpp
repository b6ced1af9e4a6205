// bench-links: Data Base Platform
// The whole six-step load of the game data, from the built installation
// tree's data folder: ZV_GLOBALS, or build/root/Globals when it is not set.
#include "Base/IDBenvironment.h"
#include "Base/OpenDbEnvironment.h"
#include "Base/SmartPtr.h"
#include "Data/CGlobalData.h"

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

void LoadGlobalDataSteps(benchmark::State& state)
{
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = Folder();
  for (auto _ : state)
  {
    CGlobalData registry;
    GlobalLoadResult result;
    do
    {
      result = registry.Load(0, folder.c_str(), environment.Get());
    } while (result.code == 1);
    if (result.code != 0)
    {
      state.SkipWithError(result.message.c_str());
      break;
    }
  }
}
BENCHMARK(LoadGlobalDataSteps)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
