/*
 * Helpers for testing, measuring and closing C files and for finding the program's folder, which
 * report failure through their results.
 */
#include "Base/Files/FileHelpers.h"

#include "Platform/Os/ProgramPath.h"
#include "Platform/Paths/PathResolver.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
constexpr std::size_t kLongestPath = 4096;
}

bool FileExists(const char* path)
{
  if (!path)
  {
    return false;
  }
  // A folder opens for reading here, but it is no file.
  std::error_code error;
  // With the error code a missing path answers false here instead of throwing, and the open below
  // then fails.
  if (std::filesystem::is_directory(ResolvePath(path), error))
  {
    return false;
  }
  std::FILE* file = OpenResolved(path, "rb");
  if (!file)
  {
    return false;
  }
  std::fclose(file);
  return true;
}

long GetFileLength(std::FILE* file)
{
  if (!file)
  {
    return 0;
  }
  long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
  {
    return 0;
  }
  long length = std::ftell(file);
  // Puts the caller's position back after the trip to the end.
  std::fseek(file, here, SEEK_SET);
  return length < 0 ? 0 : length;
}

bool GetProgramDir(char* buffer, std::size_t size)
{
  if (!buffer || size == 0)
  {
    return false;
  }
  // Emptied first, so the early failures below leave an empty text.
  buffer[0] = 0;
  char path[kLongestPath];
  if (!GetProgramPath(path, sizeof(path)))
  {
    return false;
  }
  char* slash = std::strrchr(path, '/');
  if (!slash)
  {
    return false;
  }
  // "/opt/game/zorvath" becomes "/opt/game/".
  slash[1] = 0; // keep the folder with its separator
  return CopyPathBounded(buffer, size, path);
}

void CloseCFile(std::FILE*& holder)
{
  if (holder)
  {
    std::fclose(holder);
    holder = nullptr;
  }
}
