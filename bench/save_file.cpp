// bench-links: Scenario Data Base Platform
// Saving and loading an object list through a save file: 2,000 scenario
// roots of 21 identifiers each, about 45,000 fields. Beside it, the same
// bytes written and read in pieces of the average field's size through a
// buffered C stream, and the load of 32,000 objects.
#include "Base/CKelmoraID.h"
#include "BenchCompare.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Times how an object map streams to a file and back, first against plain C stdio in Compare, then
// as registered benchmarks, which main runs only if Compare succeeds. The functions share their
// data through files in the temporary folder: Save writes the file that FileBytes, Load and
// ReadPieces then read, so a save has to come first.
constexpr int kRoots = 2000;
constexpr int kLargeRoots = 32000;
constexpr std::size_t kPiece = 7; // the average field piece of a save

const CKelmoraID kScenario = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, 0);

std::string BenchPath(const char* name = "zv-bench-save-file.sg")
{
  return (std::filesystem::temp_directory_path() / name).string();
}

// Root 0 is built from the same parts as kScenario, so it carries the scenario's own identifier;
// the others take the indexes up to roots - 1. Nothing here deletes the roots once InsertObject
// has them.
std::unique_ptr<CKelmoraScenarioMap> MakeMap(int roots)
{
  auto map = std::make_unique<CKelmoraScenarioMap>(kScenario);
  for (int i = 0; i < roots; ++i)
  {
    const CKelmoraID id = CKelmoraID::FromParts(2, 1, CKelmoraScenario::kIdType, i);
    auto* root = new CKelmoraScenario(&id);
    root->SetNewContainerIds();
    map->InsertObject(root);
  }
  return map;
}

bool Save(CKelmoraScenarioMap& map, const std::string& path = BenchPath())
{
  // The typed null picks the three-argument constructor, used here for writing; Load opens the
  // same path with two arguments.
  CKelStreamEnvFile env(path.c_str(), &kScenario, static_cast<const void*>(nullptr));
  return map.Stream(&env);
}

bool Load(const std::string& path = BenchPath())
{
  CKelmoraScenarioMap map(kScenario);
  CKelStreamEnvFile env(path.c_str(), &kScenario);
  // An empty map counts as a failed load, even when Stream reports success.
  return map.Stream(&env) && map.GetObjectCount() > 0;
}

std::vector<char> FileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The floor: the same bytes in small pieces through a buffered stream.
void WritePieces(const std::vector<char>& bytes)
{
  std::FILE* file = std::fopen(BenchPath("zv-bench-save-plain.bin").c_str(), "wb");
  // The last piece is cut to what remains: 16 bytes go out as 7, 7 and 2.
  for (std::size_t at = 0; at < bytes.size(); at += kPiece)
    std::fwrite(bytes.data() + at, 1, std::min(kPiece, bytes.size() - at), file);
  std::fclose(file);
}

std::size_t ReadPieces(const std::string& path)
{
  std::FILE* file = std::fopen(path.c_str(), "rb");
  char piece[kPiece];
  // The first byte of each piece is added to the total so that the result depends on the data
  // read; the return value is therefore no byte count. At the end fread gives 0 and the loop
  // stops.
  std::size_t total = 0, got = 0;
  while ((got = std::fread(piece, 1, kPiece, file)) > 0)
    total += got + static_cast<unsigned char>(piece[0]);
  std::fclose(file);
  return total;
}

void SaveFile(benchmark::State& state)
{
  // Built before the loop, so the timing covers only the saving.
  auto map = MakeMap(kRoots);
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
  auto saved = MakeMap(kRoots);
  // Writes its own file, so this benchmark also works when a filter leaves SaveFile out.
  if (!Save(*saved))
  {
    state.SkipWithError("save failed");
    return;
  }
  for (auto _ : state)
  {
    if (!Load())
    {
      state.SkipWithError("load failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRoots);
}

bool Compare()
{
  auto map = MakeMap(kRoots);
  if (!Save(*map))
    return false;
  // The plain write gets the bytes of a real save, so both sides store the same data.
  const std::vector<char> bytes = FileBytes(BenchPath());
  const double save = bench::BestMicros([&] { Save(*map); });
  const double plainWrite = bench::BestMicros([&] { WritePieces(bytes); });
  std::printf("save file of %zu bytes, %d objects\n", bytes.size(), kRoots);
  bench::PrintRatio("saving", "buffered fwrite", save, plainWrite);
  const double load = bench::BestMicros([] { Load(); });
  const double plainRead = bench::BestMicros([] { benchmark::DoNotOptimize(ReadPieces(BenchPath())); });
  bench::PrintRatio("loading", "buffered fread", load, plainRead);

  const std::string largePath = BenchPath("zv-bench-save-large.sg");
  auto large = MakeMap(kLargeRoots);
  // Checked once here because the timed runs below ignore what Load returns.
  if (!Save(*large, largePath) || !Load(largePath))
    return false;
  const double largeLoad = bench::BestMicros([&] { Load(largePath); }, 5);
  std::printf("loading %d objects: %.1f ms\n", kLargeRoots, largeLoad / 1000.0);
  std::filesystem::remove(largePath);
  std::filesystem::remove(BenchPath("zv-bench-save-plain.bin"));
  return true;
}
}

BENCHMARK(SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  if (!Compare())
  {
    std::fprintf(stderr, "saving or loading failed\n");
    return 1;
  }
  return bench::RunBenchmarks(argc, argv);
}
