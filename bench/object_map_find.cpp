// bench-links: Scenario Data Base Platform
// Look-ups by identifier in a scenario's object map of 20,000 objects, the
// access every reader of a scenario makes, beside the same look-ups in a
// plain hash map of the identifiers' values.
#include "BenchCompare.h"

#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <unordered_map>
#include <vector>

namespace
{
// Times FindObject over a scenario map and, in main, the same requests to a std::unordered_map
// keyed by the identifier's value. Ids makes the identifiers, Fill puts one BenchObject for each
// into the map, and both sides then walk the same list in the same order. BenchObject carries
// nothing but its identifier, and its Stream just reports failure.
class BenchObject : public IKelScenarioObject
{
public:
  explicit BenchObject(CKelmoraID id) : m_id(id) {}
  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv*) override { return false; }

private:
  CKelmoraID m_id;
};

// The identifiers of count objects, in a shuffled order.
std::vector<CKelmoraID> Ids(int count)
{
  std::vector<CKelmoraID> ids;
  // Twenty types of 1000 indices give at most 20,000 identifiers, exactly what main asks for; a
  // larger count would still return 20,000. A count of 1000 is met within type 20.
  for (int type = 20; type < 40 && static_cast<int>(ids.size()) < count; ++type)
  {
    for (int index = 1; index <= 1000 && static_cast<int>(ids.size()) < count; ++index)
      ids.push_back(CKelmoraID::FromParts(2, 1, type, index));
  }
  // The fixed seed gives the same order in every run. Fill inserts in this order as well.
  std::mt19937 random(42);
  std::shuffle(ids.begin(), ids.end(), random);
  return ids;
}

void Fill(CKelmoraScenarioMap& map, const std::vector<CKelmoraID>& ids)
{
  for (const CKelmoraID& id : ids)
    map.InsertObject(new BenchObject(id));
}

void FindObject(benchmark::State& state)
{
  const std::vector<CKelmoraID> ids = Ids(static_cast<int>(state.range(0)));
  // The map's own identifier has type 16, outside the types 20 to 39 of the objects, so it cannot
  // equal one of theirs.
  CKelmoraScenarioMap map(CKelmoraID::FromParts(2, 1, 16, 0));
  Fill(map, ids);
  std::size_t next = 0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(map.FindObject(&ids[next]));
    // Starts over after the last identifier, so the number of iterations need not match the list.
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(FindObject)->Arg(1000)->Arg(20000);
}

int main(int argc, char** argv)
{
  constexpr int kCount = 20000;
  const std::vector<CKelmoraID> ids = Ids(kCount);
  CKelmoraScenarioMap map(CKelmoraID::FromParts(2, 1, 16, 0));
  Fill(map, ids);
  // Its values point into ids, which must not change while this map is in use.
  std::unordered_map<uint32_t, const CKelmoraID*> plain;
  for (const CKelmoraID& id : ids)
    plain.emplace(id.GetValue(), &id);
  const double ours = bench::BestMicros(
      [&]
      {
        for (const CKelmoraID& id : ids)
          benchmark::DoNotOptimize(map.FindObject(&id));
      });
  const double theirs = bench::BestMicros(
      [&]
      {
        for (const CKelmoraID& id : ids)
          benchmark::DoNotOptimize(plain.find(id.GetValue()));
      });
  char work[96];
  std::snprintf(work, sizeof work, "finding each of %d objects by identifier", kCount);
  bench::PrintRatio(work, "std::unordered_map", ours, theirs);
  return bench::RunBenchmarks(argc, argv);
}
