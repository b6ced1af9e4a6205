// bench-links: Engine ContentTools
// Span blitting of a 56 x 28 terrain diamond and a 64 x 96 sprite with holes
// into a 640 x 480 surface: the clipped routine with a copy and with a colour
// table, and the unclipped routine through row offsets. Beside each shape, a
// plain memcpy of its rows (the same bytes, holes included) into the same
// surface is the baseline; pixels per second count the image's area in both,
// and the summary prints the ratio.
#include "Content/Art/SpanEncoder.h"
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Map/C2DTarget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace
{
constexpr int kPitch = 640;
constexpr int kHeight = 480;

struct SShape
{
  const char* name;
  SIndexedPicture picture;
  std::vector<uint8_t> spans;
};

SIndexedPicture Diamond()
{
  SIndexedPicture picture;
  picture.width = 56;
  picture.height = 28;
  for (int y = 0; y < 28; ++y)
  {
    for (int x = 0; x < 56; ++x)
    {
      int dx = std::abs(2 * x - 55);
      int dy = std::abs(4 * y - 54);
      picture.index.push_back(static_cast<uint8_t>(16 + (x * 7 + y * 3) % 48));
      picture.opaque.push_back(dx + dy <= 56 ? 1 : 0);
    }
  }
  return picture;
}

SIndexedPicture Sprite()
{
  SIndexedPicture picture;
  picture.width = 64;
  picture.height = 96;
  for (int y = 0; y < 96; ++y)
  {
    for (int x = 0; x < 64; ++x)
    {
      double rx = (x - 31.5) / 30.0;
      double ry = (y - 47.5) / 46.0;
      bool body = rx * rx + ry * ry <= 1.0;
      bool gap = (y / 8) % 3 == 1 && (x / 6) % 2 == 0;
      picture.index.push_back(static_cast<uint8_t>(64 + (x + y) % 96));
      picture.opaque.push_back(body && !gap ? 1 : 0);
    }
  }
  return picture;
}

std::vector<SShape>& Shapes()
{
  static std::vector<SShape> shapes = []
  {
    std::vector<SShape> made = {{"tile56x28", Diamond(), {}}, {"sprite64x96", Sprite(), {}}};
    for (SShape& shape : made)
    {
      std::string error;
      if (!EncodeSpans(shape.picture, shape.spans, error))
      {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
      }
    }
    return made;
  }();
  return shapes;
}

struct SSurface
{
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kPitch * kHeight, 0);
  std::vector<int32_t> rows = []
  {
    std::vector<int32_t> offsets(kHeight);
    for (int i = 0; i < kHeight; ++i)
    {
      offsets[i] = i * kPitch;
    }
    return offsets;
  }();
  RECT clip{0, 0, kPitch, kHeight};
  C2DTarget Target() { return C2DTarget{pixels.data(), kPitch, rows.data(), &clip}; }
};

enum class Mode
{
  Clipped,
  Unclipped,
  Remapped,
  Memcpy,
};

void Blit(benchmark::State& state, const SShape& shape, Mode mode)
{
  SSurface surface;
  C2DTarget target = surface.Target();
  uint8_t table[256];
  std::iota(table, table + 256, 0);
  std::reverse(table, table + 256);
  const int width = shape.picture.width;
  const int height = shape.picture.height;
  int x = 0;
  for (auto _ : state)
  {
    x = (x + 37) % (kPitch - width);
    const int y = (x * 3) % (kHeight - height);
    switch (mode)
    {
    case Mode::Clipped:
      DrawSpans(shape.spans.data(), x, y, target, CopySpan, nullptr);
      break;
    case Mode::Remapped:
      DrawSpans(shape.spans.data(), x, y, target, RemapSpan, table);
      break;
    case Mode::Unclipped:
      DrawSpansFast(shape.spans.data(), x, y, target);
      break;
    case Mode::Memcpy:
      for (int row = 0; row < height; ++row)
      {
        std::memcpy(surface.pixels.data() + (y + row) * kPitch + x, shape.picture.index.data() + row * width,
                    static_cast<std::size_t>(width));
      }
      break;
    }
    benchmark::DoNotOptimize(surface.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

// Collects pixels per second by benchmark name for the closing ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& run : runs)
    {
      auto found = run.counters.find("items_per_second");
      if (found != run.counters.end())
      {
        m_rates[run.benchmark_name()] = found->second;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios()
  {
    std::printf("\n%-14s %-10s %16s %16s %8s\n", "shape", "mode", "span px/s", "memcpy px/s", "ratio");
    for (const SShape& shape : Shapes())
    {
      double baseline = m_rates[std::string(shape.name) + "/memcpy"];
      for (const char* mode : {"clipped", "unclipped", "remapped"})
      {
        double rate = m_rates[std::string(shape.name) + "/" + mode];
        std::printf("%-14s %-10s %16.4g %16.4g %8.2f\n", shape.name, mode, rate, baseline,
                    baseline > 0 ? rate / baseline : 0.0);
      }
    }
  }

private:
  std::map<std::string, double> m_rates;
};
}

int main(int argc, char** argv)
{
  const std::pair<const char*, Mode> modes[] = {{"clipped", Mode::Clipped},
                                                {"unclipped", Mode::Unclipped},
                                                {"remapped", Mode::Remapped},
                                                {"memcpy", Mode::Memcpy}};
  for (const SShape& shape : Shapes())
  {
    for (const auto& [name, mode] : modes)
    {
      benchmark::RegisterBenchmark((std::string(shape.name) + "/" + name).c_str(),
                                   [&shape, mode = mode](benchmark::State& state)
                                   { Blit(state, shape, mode); });
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
