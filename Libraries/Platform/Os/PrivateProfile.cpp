#include "Platform/Os/PrivateProfile.h"

#include "Platform/Os/CProfileSnapshot.h"
#include "Platform/Os/ProfileLines.h"
#include "Platform/Paths/PathResolver.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace
{
std::mutex g_profileLock;

// Writes the file whole into a temporary file beside it and renames that over
// it, so that a failed write (a full disk) never leaves the settings cut off.
// Where no file can be made beside it (a folder that is not writable while the
// file is), the file is rewritten in place.
bool WriteLines(const char* fileName, const std::vector<std::string>& lines)
{
  const std::string path = ResolvePath(fileName);
  const std::string temporary = path + ".new";
  if (std::ofstream(temporary, std::ios::binary | std::ios::trunc))
  {
    std::error_code error;
    if (WriteProfileLinesTo(temporary, lines))
    {
      std::filesystem::rename(temporary, path, error);
      if (!error)
        return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
  }
  return WriteProfileLinesTo(path, lines);
}
}

std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* buffer, std::uint32_t size, const char* fileName)
{
  if (!buffer || size == 0 || !fileName)
    return 0;
  std::lock_guard lock(g_profileLock);
  return CProfileSnapshot(fileName).GetString(section, key, defaultValue, buffer, size);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName)
{
  char text[64];
  if (!section || !key || GetPrivateProfileString(section, key, "", text, sizeof text, fileName) == 0)
    return defaultValue;
  return static_cast<int>(std::strtol(text, nullptr, 10));
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName)
{
  if (!section || !fileName)
    return false;
  std::lock_guard lock(g_profileLock);
  std::vector<std::string> lines = ReadProfileLines(fileName);
  const SProfileSection range = FindProfileSection(lines, section);
  const bool hasSection = range.header != std::string::npos;
  if (!key)
  {
    if (hasSection)
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                  lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    return WriteLines(fileName, lines);
  }
  if (!value)
  {
    const std::size_t at = FindProfileKey(lines, range, key);
    if (at == std::string::npos)
      return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return WriteLines(fileName, lines);
  }
  SetProfileEntry(lines, section, key, std::string(key) + "=" + value);
  return WriteLines(fileName, lines);
}
