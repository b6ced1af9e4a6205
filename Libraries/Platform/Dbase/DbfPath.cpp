#include "Platform/Dbase/DbfPath.h"

#include "Platform/Paths/PathResolver.h"

#include <limits.h>
#include <stdlib.h>

namespace
{
bool RealPath(const std::string& path, std::string& out)
{
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer))
    return false;
  out = buffer;
  return true;
}
}

bool DbfResolvePath(std::string_view path, std::string& resolved, bool mustExist)
{
  if (path.empty())
    return false;
  // The game's resolver matches the letter case of every component; the
  // real path then gives one name to every spelling of one file.
  const std::string found = ResolvePath(std::string(path).c_str());
  if (found.empty())
    return false;
  if (RealPath(found, resolved))
    return true;
  if (mustExist)
    return false;
  const size_t slash = found.rfind('/');
  const std::string name = slash == std::string::npos ? found : found.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : found.substr(0, slash));
  std::string realFolder;
  if (name.empty() || !RealPath(folder, realFolder))
    return false;
  resolved = (realFolder == "/" ? "" : realFolder) + "/" + name;
  return true;
}
