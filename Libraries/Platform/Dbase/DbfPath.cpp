#include "Platform/Dbase/DbfPath.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace
{
bool Exists(const std::string& path)
{
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case.
bool FindEntry(const std::string& folder, const std::string& name, std::string& found)
{
  DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
  if (!dir)
    return false;
  bool ok = false;
  while (dirent* entry = ::readdir(dir))
  {
    if (::strcasecmp(entry->d_name, name.c_str()) == 0)
    {
      found = entry->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(dir);
  return ok;
}

std::vector<std::string> Split(const std::string& path)
{
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size())
  {
    size_t end = path.find('/', start);
    if (end == std::string::npos)
      end = path.size();
    if (end > start)
      parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool RealFolder(const std::string& folder, std::string& out)
{
  char buffer[PATH_MAX];
  if (!::realpath(folder.empty() ? "/" : folder.c_str(), buffer))
    return false;
  out = buffer;
  return true;
}
}

bool DbfResolvePath(std::string_view path, std::string& resolved, bool mustExist)
{
  if (path.empty())
    return false;
  std::string text(path);
  for (char& c : text)
    if (c == '\\')
      c = '/';
  std::string current;
  if (text[0] != '/')
  {
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer))
      return false;
    current = buffer;
  }
  const std::vector<std::string> parts = Split(text);
  if (parts.empty())
    return false;
  for (size_t i = 0; i < parts.size(); ++i)
  {
    const bool last = i + 1 == parts.size();
    std::string candidate = current + "/" + parts[i];
    std::string match;
    if (parts[i] != "." && parts[i] != ".." && !Exists(candidate))
    {
      if (FindEntry(current, parts[i], match))
        candidate = current + "/" + match;
      else if (!(last && !mustExist))
        return false;
    }
    if (last)
    {
      const size_t slash = candidate.rfind('/');
      std::string folder;
      if (!RealFolder(candidate.substr(0, slash), folder))
        return false;
      resolved = (folder == "/" ? "" : folder) + candidate.substr(slash);
      if (Exists(resolved))
      {
        char buffer[PATH_MAX];
        if (::realpath(resolved.c_str(), buffer))
          resolved = buffer;
      }
      return true;
    }
    current = candidate;
  }
  return false;
}
