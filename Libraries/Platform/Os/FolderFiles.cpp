/*
 * Scans one folder, without descending into its subfolders, and collects the regular files whose
 * names end in the given extension.
 */
#include "Platform/Os/FolderFiles.h"

#include "Platform/Paths/PathResolver.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>

std::vector<std::string> ListFolderFiles(const char* folder, const char* extension)
{
  std::vector<std::string> files;
  if (folder == nullptr || *folder == '\0' || extension == nullptr)
  {
    return files;
  }
  std::string base = ResolvePath(folder);
  DIR* dir = opendir(base.c_str());
  if (dir == nullptr)
  {
    return files;
  }
  if (base.back() != '/')
  {
    base += '/';
  }
  const std::size_t extensionLength = std::strlen(extension);
  while (const dirent* entry = readdir(dir))
  {
    const std::size_t length = std::strlen(entry->d_name);
    // The name must be longer than the extension: for ".sg", "a.SG" passes and a file named just
    // ".sg" does not.
    if (length <= extensionLength || strcasecmp(entry->d_name + length - extensionLength, extension) != 0)
    {
      continue;
    }
    const std::string path = base + entry->d_name;
    struct stat info;
    // stat follows symbolic links, so a link to a regular file is listed too.
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    {
      files.push_back(path);
    }
  }
  closedir(dir);
  return files;
}
