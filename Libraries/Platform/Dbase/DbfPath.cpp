#include "Platform/Dbase/DbfPath.h"

#include "Platform/Dbase/CDbfResolvePass.h"
#include "Platform/Paths/PathResolver.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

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

// The file's real path from its folder's, kept by the pass: only for a
// plain file found under the very name asked for, neither a link nor
// another letter case, which the full resolution below answers the same
// way; anything else goes that way.
bool ResolveInPass(CDbfResolvePass& pass, std::string_view path, std::string& resolved)
{
  std::string unix(path);
  for (char& c : unix)
    if (c == '\\')
      c = '/';
  const size_t slash = unix.rfind('/');
  if (slash == std::string::npos || slash == 0)
    return false;
  const std::string name = unix.substr(slash + 1);
  std::string folder;
  if (name.empty() || name == "." || name == ".." || !pass.RealFolder(unix.substr(0, slash), folder))
    return false;
  std::string file = (folder == "/" ? "" : folder) + "/" + name;
  struct stat info;
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  resolved = std::move(file);
  return true;
}
}

bool DbfResolvePath(std::string_view path, std::string& resolved, bool mustExist)
{
  if (path.empty())
    return false;
  if (CDbfResolvePass* pass = CDbfResolvePass::Active(); pass && ResolveInPass(*pass, path, resolved))
    return true;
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
