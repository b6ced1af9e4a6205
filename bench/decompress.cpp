// bench-links: ContentTools Base ZLIB::ZLIB
// Unpacks one large packed record (8 MB of picture-like bytes: runs, repeated
// rows and some noise) into a fixed buffer of its unpacked size, as the image
// store does, and reports the throughput in unpacked bytes per second; beside
// zlib's inflate of the same bytes packed by zlib (its default level) at
// set-up, and beside a plain copy of the unpacked bytes.
#include "BenchCompare.h"

#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"
#include "Content/Containers/PackEncoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace
{
constexpr int kWidth = 640;
constexpr int kRows = 13107; // 8 MB

std::vector<uint8_t> Picture()
{
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(kWidth) * kRows);
  uint32_t seed = 12345;
  for (int y = 0; y < kRows; ++y)
  {
    for (int x = 0; x < kWidth; ++x)
    {
      seed = seed * 1103515245u + 12345u;
      uint8_t shade = static_cast<uint8_t>((x / 24 + y / 16) % 64);
      bool speckle = (seed >> 24) < 40;
      bytes.push_back(speckle ? static_cast<uint8_t>(seed >> 16) : shade);
    }
  }
  return bytes;
}

const std::vector<uint8_t>& Packed()
{
  static const std::vector<uint8_t> packed = []
  {
    std::vector<uint8_t> data = Picture();
    std::vector<uint8_t> out;
    PackBytes(data.data(), data.size(), out);
    return out;
  }();
  return packed;
}

// The same bytes packed by zlib at its default level.
std::vector<uint8_t> ZlibPacked(const std::vector<uint8_t>& data)
{
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  std::vector<uint8_t> packed(length);
  if (compress2(packed.data(), &length, data.data(), static_cast<uLong>(data.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  packed.resize(length);
  return packed;
}

void BM_DecompressLargeRecord(benchmark::State& state)
{
  const std::vector<uint8_t>& packed = Packed();
  std::vector<uint8_t> output(static_cast<std::size_t>(kWidth) * kRows);
  for (auto _ : state)
  {
    CStreamBits source(packed.data(), static_cast<int>(packed.size()), false);
    CStreamBits destination(output.data(), static_cast<int>(output.size()));
    if (!DecompressStream(source, destination))
    {
      state.SkipWithError("the packed record did not unpack");
      break;
    }
    benchmark::DoNotOptimize(output.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(output.size()));
  state.counters["packed_share"] = static_cast<double>(packed.size()) / static_cast<double>(output.size());
}
BENCHMARK(BM_DecompressLargeRecord)->Unit(benchmark::kMillisecond);

void BM_PackLargeRecord(benchmark::State& state)
{
  std::vector<uint8_t> data = Picture();
  std::vector<uint8_t> packed;
  for (auto _ : state)
  {
    PackBytes(data.data(), data.size(), packed);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_PackLargeRecord)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
  const std::vector<uint8_t>& packed = Packed();
  const std::vector<uint8_t> picture = Picture();
  std::vector<uint8_t> output(picture.size());
  const std::vector<uint8_t> zlibPacked = ZlibPacked(picture);
  auto unpack = [&]
  {
    CStreamBits source(packed.data(), static_cast<int>(packed.size()), false);
    CStreamBits destination(output.data(), static_cast<int>(output.size()));
    const bool done = DecompressStream(source, destination);
    benchmark::DoNotOptimize(output.data());
    return done;
  };
  auto inflate = [&]
  {
    uLongf length = static_cast<uLongf>(output.size());
    const bool done = uncompress(output.data(), &length, zlibPacked.data(),
                                 static_cast<uLong>(zlibPacked.size())) == Z_OK &&
                      length == output.size();
    benchmark::DoNotOptimize(output.data());
    return done;
  };
  // The two decoders take turns, so that both meet the same neighbours on
  // the shared machine; each output is checked against the picture.
  bool ourBytes = true;
  bool inflated = !zlibPacked.empty();
  double ours = 1e30;
  double zlib = 1e30;
  for (int run = 0; run < 9 && ourBytes && inflated; ++run)
  {
    ours = std::min(ours, bench::BestMicros([&] { ourBytes = unpack() && ourBytes; }, 1));
    ourBytes = ourBytes && output == picture;
    zlib = std::min(zlib, bench::BestMicros([&] { inflated = inflate() && inflated; }, 1));
    inflated = inflated && output == picture;
  }
  const double copy = bench::BestMicros(
      [&]
      {
        std::memcpy(output.data(), picture.data(), picture.size());
        benchmark::DoNotOptimize(output.data());
      },
      5);
  if (!ourBytes || !inflated)
  {
    std::fprintf(stderr, "%s\n",
                 ourBytes ? "zlib did not inflate the bytes it packed" : "the packed record did not unpack");
    return 1;
  }
  std::printf("packed sizes: ours %zu bytes, zlib %zu bytes, of %zu\n", packed.size(), zlibPacked.size(),
              picture.size());
  bench::PrintRatio("unpacking a record of 8 MB, beside zlib inflate", "inflate", ours, zlib);
  bench::PrintRatio("unpacking a record of 8 MB", "memcpy", ours, copy);
  return bench::RunBenchmarks(argc, argv);
}
