/*
 * Finds the running program through the Linux link /proc/self/exe.
 */
#include "Platform/Os/ProgramPath.h"

#include <climits>
#include <cstring>
#include <unistd.h>

bool GetProgramPath(char* buffer, std::size_t size)
{
  if (!buffer || size == 0)
  {
    return false;
  }
  buffer[0] = 0;
  char path[PATH_MAX + 1];
  ssize_t n = readlink("/proc/self/exe", path, PATH_MAX);
  // readlink cuts silently and adds no zero, so a full buffer counts as a failure.
  if (n <= 0 || n >= PATH_MAX || std::size_t(n) >= size)
  {
    return false;
  }
  std::memcpy(buffer, path, std::size_t(n));
  buffer[n] = 0;
  return true;
}
