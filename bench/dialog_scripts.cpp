// bench-links: Interface
// Loading the game's three dialog scripts from the built installation tree
// and parsing every dialog of them, beside the plain work of reading the
// same bytes from the same files.
#include "BenchCompare.h"
#include "BenchGameData.h"

#include "Engine/Text/CFontHandle.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInst.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The three paths feed both the parser and the plain reader, so the two are measured on the same
// files. They lie in the Interf folder under BenchRoot(), and a missing file is not noticed here
// but through the totals main checks.
std::vector<std::string> ScriptPaths()
{
  std::vector<std::string> paths;
  for (const char* name : {"Interf.dlg", "Menus.dlg", "terramaker.dlg"})
    paths.push_back((BenchRoot() / "Interf" / name).string());
  return paths;
}

// Loads and parses every dialog; answers the number of controls read.
std::size_t LoadAndParse(const std::vector<std::string>& paths)
{
  std::size_t controls = 0;
  for (const std::string& path : paths)
  {
    // A new object for each script means that nothing parsed in an earlier run is reused, so each
    // call does the full loading again.
    CAutoDialog dialogs(nullptr, CFontHandle(), false, nullptr);
    dialogs.LoadFile(path.c_str());
    for (const std::string& name : dialogs.GetBlockNames())
    {
      // The caller owns the dialog that FindDialog returns. It is freed at the end of each turn,
      // so building and destroying it both count in the time. A null result adds no controls.
      std::unique_ptr<CDialogInst> dialog(dialogs.FindDialog(name.c_str()));
      if (dialog)
        controls += dialog->GetChildren().size();
    }
  }
  return controls;
}

std::size_t ReadBytes(const std::vector<std::string>& paths)
{
  std::size_t bytes = 0;
  for (const std::string& path : paths)
  {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte, whitespace included. A file that did not open gives
    // an empty string and adds 0.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    bytes += text.size();
  }
  return bytes;
}

// The paths are made before the loop, so only loading and parsing are timed.
void BM_LoadAndParseScripts(benchmark::State& state)
{
  const std::vector<std::string> paths = ScriptPaths();
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadAndParse(paths));
}
BENCHMARK(BM_LoadAndParseScripts);
} // namespace

int main(int argc, char** argv)
{
  const std::vector<std::string> paths = ScriptPaths();
  // These untimed calls supply the totals printed below and show that there is something to
  // measure. They also read each file before the timing starts, so the first timed run is not the
  // first to touch the disk.
  const std::size_t bytes = ReadBytes(paths);
  const std::size_t controls = LoadAndParse(paths);
  if (bytes == 0 || controls == 0)
  {
    std::printf("the dialog scripts are not in %s: build the content first\n",
                (BenchRoot() / "Interf").c_str());
    return 1;
  }
  // The lambdas pass the totals to DoNotOptimize so that the compiler cannot drop the work. Both
  // sides get 20 runs.
  const double ours = bench::BestMicros([&] { benchmark::DoNotOptimize(LoadAndParse(paths)); }, 20);
  const double theirs = bench::BestMicros([&] { benchmark::DoNotOptimize(ReadBytes(paths)); }, 20);
  std::printf("three scripts of %zu bytes, %zu controls\n", bytes, controls);
  bench::PrintRatio("loading and parsing every dialog of the scripts", "reading the same bytes", ours,
                    theirs);
  return bench::RunBenchmarks(argc, argv);
}
