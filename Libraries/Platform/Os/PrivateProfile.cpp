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

bool WriteLinesTo(const std::string& path, const std::vector<std::string>& lines)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines)
    out << line << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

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
    if (WriteLinesTo(temporary, lines))
    {
      std::filesystem::rename(temporary, path, error);
      if (!error)
        return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
  }
  return WriteLinesTo(path, lines);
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
  const std::string entry = std::string(key) + "=" + (value ? value : "");
  if (!hasSection)
  {
    if (!value)
      return true;
    if (!lines.empty() && !TrimProfileText(lines.back()).empty())
      lines.emplace_back();
    std::string header(1, '[');
    header.append(section).append(1, ']');
    lines.push_back(std::move(header));
    lines.push_back(entry);
    return WriteLines(fileName, lines);
  }
  const std::size_t at = FindProfileKey(lines, range, key);
  if (at != std::string::npos)
  {
    if (value)
      lines[at] = entry;
    else
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return WriteLines(fileName, lines);
  }
  if (!value)
    return true;
  std::size_t insertAt = range.end;
  while (insertAt > range.header + 1 && TrimProfileText(lines[insertAt - 1]).empty())
    --insertAt;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
  return WriteLines(fileName, lines);
}
