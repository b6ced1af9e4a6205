// bench-links: Scenario Data Base Platform
// Look-ups by identifier in a scenario's object map of 20,000 objects, the
// access every reader of a scenario makes.
#include "Base/CKelmoraID.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
class BenchObject : public IKelScenarioObject
{
public:
  explicit BenchObject(CKelmoraID id) : m_id(id) {}
  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv*) override { return false; }

private:
  CKelmoraID m_id;
};

void FindObject(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  CKelmoraScenarioMap map(CKelmoraID::FromParts(2, 1, 16, 0));
  std::vector<CKelmoraID> ids;
  for (int type = 20; type < 40 && static_cast<int>(ids.size()) < count; ++type)
  {
    for (int index = 1; index <= 1000 && static_cast<int>(ids.size()) < count; ++index)
    {
      ids.push_back(CKelmoraID::FromParts(2, 1, type, index));
      map.InsertObject(new BenchObject(ids.back()));
    }
  }
  std::mt19937 random(42);
  std::shuffle(ids.begin(), ids.end(), random);
  std::size_t next = 0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(map.FindObject(&ids[next]));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(FindObject)->Arg(1000)->Arg(20000);
}

BENCHMARK_MAIN();
