// bench-links: Engine ContentTools
// Span blitting of a 56 x 28 terrain diamond and a 64 x 96 sprite with holes
// into a 640 x 480 surface, the ways the game's images draw: the clipped
// copy (through the image's run table; the walk of the span lists beside it),
// the copy through row offsets (the unclipped walk of the lists beside it),
// and through a colour table (pixel by pixel, and as the image draws through
// a table: its pixels put through the table once and kept). Beside each
// shape, a
// plain memcpy of its rows (the same bytes, holes included) into the same
// surface is the baseline; pixels per second count the image's area in both,
// and the summary prints the ratio.
#include "BenchCompare.h"

#include "Content/Art/SpanEncoder.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/RleImage.h"
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Map/C2DTarget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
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
  std::vector<uint8_t> header;
  std::shared_ptr<RleImage> image;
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
    std::vector<SShape> made = {{"tile56x28", Diamond(), {}, {}, {}}, {"sprite64x96", Sprite(), {}, {}, {}}};
    for (SShape& shape : made)
    {
      std::string error;
      if (!EncodeSpans(shape.picture, shape.spans, error))
      {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
      }
      shape.header.assign(ImageHeader::kSize, 0);
      ImageHeader::Make(shape.header.data(), shape.name, static_cast<uint32_t>(shape.spans.size()),
                        shape.picture.width, shape.picture.height);
      shape.image = std::make_shared<RleImage>();
      shape.image->Set(shape.header.data(), shape.spans.data(), false);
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
  ClippedWalk,
  Unclipped,
  UnclippedWalk,
  Remapped,
  RemappedPerPixel,
  Memcpy,
};

// One blit of the shape at (x, y) in the given mode.
void BlitOnce(SSurface& surface, const C2DTarget& target, const SShape& shape, Mode mode,
              const uint8_t* table, int x, int y)
{
  const int width = shape.picture.width;
  switch (mode)
  {
  case Mode::Clipped:
    shape.image->Draw(target, x, y);
    break;
  case Mode::ClippedWalk:
    DrawSpans(shape.spans.data(), x, y, target, CopySpan, nullptr);
    break;
  case Mode::Remapped:
    shape.image->DrawRemapped(target, x, y, table);
    break;
  case Mode::RemappedPerPixel:
    DrawSpans(shape.spans.data(), x, y, target, RemapSpan, table);
    break;
  case Mode::Unclipped:
    shape.image->DrawRows(target, x, y);
    break;
  case Mode::UnclippedWalk:
    DrawSpansFast(shape.spans.data(), x, y, target);
    break;
  case Mode::Memcpy:
    for (int row = 0; row < shape.picture.height; ++row)
    {
      std::memcpy(surface.pixels.data() + (y + row) * kPitch + x, shape.picture.index.data() + row * width,
                  static_cast<std::size_t>(width));
    }
    break;
  }
}

// The table of the remapped mode: every index to its mirror.
std::vector<uint8_t> MirrorTable()
{
  std::vector<uint8_t> table(256);
  std::iota(table.begin(), table.end(), 0);
  std::reverse(table.begin(), table.end());
  return table;
}

// Blits of the shape over the surface: each at the next of a fixed walk of
// places, so that the surface's cache lines change as in a scene.
class CBlitWalk
{
public:
  explicit CBlitWalk(const SShape& shape) : m_shape(shape), m_target(m_surface.Target()) {}

  void Next(Mode mode)
  {
    m_x = (m_x + 37) % (kPitch - m_shape.picture.width);
    const int y = (m_x * 3) % (kHeight - m_shape.picture.height);
    BlitOnce(m_surface, m_target, m_shape, mode, m_table.data(), m_x, y);
  }
  const uint8_t* Pixels() const { return m_surface.pixels.data(); }

private:
  const SShape& m_shape;
  SSurface m_surface;
  C2DTarget m_target;
  std::vector<uint8_t> m_table = MirrorTable();
  int m_x = 0;
};

void Blit(benchmark::State& state, const SShape& shape, Mode mode)
{
  CBlitWalk walk(shape);
  for (auto _ : state)
  {
    walk.Next(mode);
    benchmark::DoNotOptimize(walk.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * shape.picture.width * shape.picture.height);
}

// Processor time of 20,000 blits in the mode, best of several runs.
double TimeBlits(const SShape& shape, Mode mode)
{
  CBlitWalk walk(shape);
  return bench::BestMicros(
      [&]
      {
        for (int i = 0; i < 20000; ++i)
        {
          walk.Next(mode);
          benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(walk.Pixels());
      });
}

// The comparison lines: each path beside memcpy of the image's rows, and the
// unclipped path beside the clipped one.
void PrintComparisons()
{
  for (const SShape& shape : Shapes())
  {
    const double memcpyTime = TimeBlits(shape, Mode::Memcpy);
    const double clipped = TimeBlits(shape, Mode::Clipped);
    const double unclipped = TimeBlits(shape, Mode::Unclipped);
    const double remapped = TimeBlits(shape, Mode::Remapped);
    const double perPixel = TimeBlits(shape, Mode::RemappedPerPixel);
    const double clippedWalk = TimeBlits(shape, Mode::ClippedWalk);
    const double unclippedWalk = TimeBlits(shape, Mode::UnclippedWalk);
    const std::string name = std::string("20000 blits of ") + shape.name;
    bench::PrintRatio((name + ", clipped").c_str(), "memcpy of the rows", clipped, memcpyTime);
    bench::PrintRatio((name + ", unclipped").c_str(), "memcpy of the rows", unclipped, memcpyTime);
    bench::PrintRatio((name + ", clipped walk of the lists").c_str(), "memcpy of the rows", clippedWalk,
                      memcpyTime);
    bench::PrintRatio((name + ", unclipped walk of the lists").c_str(), "memcpy of the rows", unclippedWalk,
                      memcpyTime);
    bench::PrintRatio((name + ", remapped").c_str(), "memcpy of the rows", remapped, memcpyTime);
    bench::PrintRatio((name + ", remapped pixel by pixel").c_str(), "memcpy of the rows", perPixel,
                      memcpyTime);
    bench::PrintRatio((name + ", unclipped beside clipped, walks of the lists").c_str(), "clipped",
                      unclippedWalk, clippedWalk);
  }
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
                                                {"remapped_per_pixel", Mode::RemappedPerPixel},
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
  PrintComparisons();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
