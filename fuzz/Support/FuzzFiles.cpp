/*
 * Turns fuzz input into real files inside one per-process folder, which the first call creates and
 * later calls reuse, so a repeated name overwrites the earlier input.
 */
#include "FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace zvfuzz
{
namespace
{
std::filesystem::path TempFolder()
{
  std::error_code error;
  return std::filesystem::temp_directory_path(error);
}

struct Scratch
{
  Scratch()
  {
    std::random_device random;
    // A memory file system first, where there is one: every input writes
    // files, which on a disk's file system cost more than the reading under
    // test.
    for (const std::filesystem::path& base : {std::filesystem::path("/dev/shm"), TempFolder()})
    {
      for (int attempt = 0; attempt < 100 && path.empty() && !base.empty(); ++attempt)
      {
        const auto candidate = base / ("zvfuzz-" + std::to_string(random()));
        std::error_code error;
        // A name already taken yields false without an error, so a folder of another process is
        // never shared and the next random number is tried; a base that is no directory is given
        // up at once.
        if (std::filesystem::create_directory(candidate, error))
          path = candidate.string();
        else if (!std::filesystem::is_directory(base, error))
          break;
      }
    }
    if (path.empty())
    {
      std::fprintf(stderr, "fuzz: cannot make a scratch folder\n");
      std::abort();
    }
  }
  ~Scratch()
  {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string path;
};
}

const std::string& ScratchDir()
{
  // abort() skips this object's destructor, so a run that ends that way leaves its folder behind.
  static const Scratch scratch;
  return scratch.path;
}

std::string WriteScratchFile(const char* name, const uint8_t* data, std::size_t size)
{
  const std::string path = ScratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a write that fails this late still shows in the check below.
  out.close();
  if (!out)
  {
    std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
  return path;
}
}
