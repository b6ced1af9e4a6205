// The file browser's filter and listing as they come: the first line is a
// filter text ("Description|*.a;*.b|"), every further line a file name; each
// name is matched, and the names made into files of a scratch folder, which
// is listed.
#include "Support/FuzzFiles.h"

#include "Terramaker/Menus/FolderListing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  namespace fs = std::filesystem;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size() && lines.size() < 64)
  {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const std::vector<std::string> patterns = terramaker::FilterPatterns(lines.front());
  terramaker::FilterTitle(lines.front());
  const fs::path folder = fs::path(zvfuzz::ScratchDir()) / "listing";
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  for (std::size_t i = 1; i < lines.size(); ++i)
  {
    const bool fits = terramaker::MatchesFilter(lines[i], patterns);
    if (patterns.empty() && !fits)
    {
      std::fprintf(stderr, "a filter without patterns refused a name\n");
      std::abort();
    }
    const std::string& name = lines[i];
    if (!name.empty() && name.size() < 200 && name.find('/') == std::string::npos &&
        name.find('\0') == std::string::npos && name != "." && name != "..")
      std::ofstream(folder / name).close();
  }
  const std::vector<terramaker::FolderLine> listed = terramaker::ListFolder(folder.string(), patterns);
  if (listed.empty() || listed.front().name != "..")
  {
    std::fprintf(stderr, "the listing does not begin with the way up\n");
    std::abort();
  }
  for (const terramaker::FolderLine& line : listed)
    if (!line.folder && !terramaker::MatchesFilter(line.name, patterns))
    {
      std::fprintf(stderr, "the listing holds a file the filter refuses\n");
      std::abort();
    }
  return 0;
}
