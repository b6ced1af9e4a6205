#pragma once

// The side-by-side measure of the benchmarks: the best of several runs of
// our code and of a plain baseline doing the same work, and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench
{
// Processor time in microseconds: of the calling thread, or of the whole
// process for work spread over threads. The machine is shared, so wall time
// would measure the neighbours as well.
inline double CpuMicros(clockid_t clock)
{
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The best of several runs, in microseconds of processor time.
template <class F> double BestMicros(F run, int repeats = 15, clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
  double best = 1e30;
  for (int i = 0; i < repeats; ++i)
  {
    const double start = CpuMicros(clock);
    run();
    best = std::min(best, CpuMicros(clock) - start);
  }
  return best;
}

inline void PrintRatio(const char* work, const char* baseline, double ours, double theirs)
{
  std::printf("%s: ours %.0f us, %s %.0f us, ratio ours/%s %.2f\n", work, ours, baseline, theirs, baseline,
              theirs > 0 ? ours / theirs : 0.0);
  std::fflush(stdout);
}

// Runs the registered Google benchmarks after the comparison lines.
inline int RunBenchmarks(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
}
