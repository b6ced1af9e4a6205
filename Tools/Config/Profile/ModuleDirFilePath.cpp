#include "Config/Profile/ModuleDirFilePath.h"

#include <unistd.h>

#include <climits>

std::string FilePathBeside(const std::string& programPath, const std::string& fileName)
{
  const std::size_t slash = programPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
  return folder + fileName;
}

std::string ModuleDirFilePath(const std::string& fileName)
{
  char path[PATH_MAX + 1];
  const ssize_t length = ::readlink("/proc/self/exe", path, PATH_MAX);
  if (length <= 0)
    return {};
  return FilePathBeside(std::string(path, static_cast<std::size_t>(length)), fileName);
}
