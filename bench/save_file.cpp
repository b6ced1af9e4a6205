// bench-links: Scenario Data Base Platform
// Saving and loading an object list through a save file: 2,000 scenario
// roots of 21 identifiers each, about 45,000 fields.
#include "Base/CKelmoraID.h"
#include "Scenario/CKelStreamEnvFile.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr int kRoots = 2000;

const CKelmoraID kScenario = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, 0);

std::string BenchPath()
{
  return (std::filesystem::temp_directory_path() / "zv-bench-save-file.sg").string();
}

std::unique_ptr<CKelmoraScenarioMap> MakeMap()
{
  auto map = std::make_unique<CKelmoraScenarioMap>(kScenario);
  for (int i = 0; i < kRoots; ++i)
  {
    const CKelmoraID id = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, i);
    auto* root = new CKelmoraScenario(&id);
    for (int slot = 0; slot < CKelmoraScenario::kContainerCount; ++slot)
    {
      root->SetContainerId(slot, CKelmoraScenario::MakeContainerId(kScenario, slot));
    }
    map->InsertObject(root);
  }
  return map;
}

bool Save(CKelmoraScenarioMap& map)
{
  CKelStreamEnvFile env(BenchPath().c_str(), &kScenario, static_cast<const void*>(nullptr));
  return map.Stream(&env);
}

void SaveFile(benchmark::State& state)
{
  auto map = MakeMap();
  for (auto _ : state)
  {
    if (!Save(*map))
    {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRoots);
}

void LoadFile(benchmark::State& state)
{
  auto saved = MakeMap();
  if (!Save(*saved))
  {
    state.SkipWithError("save failed");
    return;
  }
  for (auto _ : state)
  {
    CKelmoraScenarioMap map(kScenario);
    CKelStreamEnvFile env(BenchPath().c_str(), &kScenario);
    if (!map.Stream(&env))
    {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(map.GetObjectCount());
  }
  state.SetItemsProcessed(state.iterations() * kRoots);
}
}

BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
