/*
 * Small file helpers: whether a file can be opened, how long it is, where the program lives, and
 * closing a handle.
 */
#include "Base/FileHelpers.h"

#include "Platform/Os/ProgramPath.h"

#include <cstring>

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
  std::FILE* file = std::fopen(path, "rb");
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
  // Put the caller's position back, since measuring moved it to the end.
  std::fseek(file, here, SEEK_SET);
  return length < 0 ? 0 : length;
}

bool GetProgramDir(char* buffer, std::size_t size)
{
  if (!buffer || size == 0)
  {
    return false;
  }
  buffer[0] = 0;
  char path[kLongestPath];
  if (!GetProgramPath(path, sizeof(path)))
  {
    return false;
  }
  const char* slash = std::strrchr(path, '/');
  // The slash is kept: "/opt/app/run" gives "/opt/app/", 9 characters, so size must be at least
  // 10.
  std::size_t length = slash ? std::size_t(slash - path) + 1 : 0;
  if (length + 1 > size)
  {
    return false;
  }
  std::memcpy(buffer, path, length);
  buffer[length] = 0;
  return true;
}

void CloseCFile(std::FILE*& holder)
{
  if (holder)
  {
    std::fclose(holder);
    holder = nullptr;
  }
}
