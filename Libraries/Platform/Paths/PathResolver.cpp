#include "Platform/Paths/PathResolver.h"

#include "Platform/Os/PlatformLog.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

namespace
{
bool Exists(const std::string& path)
{
  struct stat info;
  return ::stat(path.empty() ? "." : path.c_str(), &info) == 0;
}

// The entry of the folder whose name equals the component without regard to
// case; the component itself when none does.
std::string MatchInFolder(const std::string& folder, const std::string& component)
{
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir)
    return component;
  std::string found = component;
  while (dirent* entry = ::readdir(dir))
  {
    if (::strcasecmp(entry->d_name, component.c_str()) == 0)
    {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}
}

std::string ResolvePath(const char* path)
{
  if (!path)
    return {};
  std::string unix(path);
  for (char& c : unix)
    if (c == '\\')
      c = '/';
  if (Exists(unix))
    return unix;

  std::string resolved = unix.starts_with('/') ? "/" : "";
  std::size_t start = resolved.size();
  bool folderExists = true;
  while (start <= unix.size())
  {
    std::size_t end = unix.find('/', start);
    if (end == std::string::npos)
      end = unix.size();
    const std::string component = unix.substr(start, end - start);
    if (!component.empty())
    {
      const std::string folder = resolved;
      std::string name = component;
      if (folderExists && component != "." && component != "..")
      {
        if (!Exists(folder + component))
          name = MatchInFolder(folder, component);
      }
      resolved += name;
      folderExists = folderExists && Exists(resolved);
      if (end < unix.size())
        resolved += '/';
    }
    else if (end < unix.size() && !resolved.empty() && resolved.back() != '/')
    {
      resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

std::FILE* OpenResolved(const char* path, const char* mode)
{
  if (!path || !mode)
    return nullptr;
  return std::fopen(ResolvePath(path).c_str(), mode);
}

bool CopyPathBounded(char* field, std::size_t capacity, const char* path)
{
  if (!field || capacity == 0)
    return false;
  field[0] = '\0';
  if (!path)
    return false;
  const std::size_t length = std::strlen(path);
  if (length >= capacity)
  {
    PlatformLog("Path refused, longer than %zu characters: %s", capacity - 1, path);
    return false;
  }
  std::memcpy(field, path, length + 1);
  return true;
}
