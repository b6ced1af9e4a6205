#include "Platform/Os/PrivateProfile.h"

#include "Platform/Paths/PathResolver.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::mutex g_profileLock;

std::string Trim(const std::string& text)
{
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameName(const std::string& a, const char* b)
{
  return ::strcasecmp(a.c_str(), b) == 0;
}

std::vector<std::string> ReadLines(const char* fileName)
{
  std::vector<std::string> lines;
  std::ifstream in(ResolvePath(fileName), std::ios::binary);
  std::string line;
  while (std::getline(in, line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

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

// The section name of a header line, or false for another line.
bool SectionOf(const std::string& line, std::string& name)
{
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return false;
  const std::size_t close = trimmed.find(']');
  name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// Splits a key line; false for blank lines and comments.
bool KeyOf(const std::string& line, std::string& key, std::string& value)
{
  const std::string trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';')
    return false;
  const std::size_t equals = trimmed.find('=');
  key = Trim(trimmed.substr(0, equals));
  value = equals == std::string::npos ? std::string() : Trim(trimmed.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

struct SectionRange
{
  std::size_t header = std::string::npos; // line of the header
  std::size_t end = 0;                    // first line after the section
};

SectionRange FindSection(const std::vector<std::string>& lines, const char* section)
{
  SectionRange range;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (!SectionOf(lines[i], name))
      continue;
    if (range.header != std::string::npos)
    {
      range.end = i;
      return range;
    }
    if (SameName(name, section))
      range.header = i;
  }
  range.end = lines.size();
  return range;
}

// The line of the key inside the range, or npos.
std::size_t FindKey(const std::vector<std::string>& lines, const SectionRange& range, const char* key)
{
  std::string name, value;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (KeyOf(lines[i], name, value) && SameName(name, key))
      return i;
  return std::string::npos;
}

std::uint32_t CopyValue(const std::string& text, char* buffer, std::uint32_t size)
{
  const std::uint32_t count = static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

std::uint32_t CopyList(const std::vector<std::string>& names, char* buffer, std::uint32_t size)
{
  std::uint32_t used = 0;
  for (const std::string& name : names)
  {
    if (used + name.size() + 2 > size)
    {
      if (size < 2)
      {
        buffer[0] = '\0';
        return 0;
      }
      const std::uint32_t room = size >= used + 2 ? size - 2 - used : 0;
      std::memcpy(buffer + used, name.data(), room);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + used, name.c_str(), name.size() + 1);
    used += static_cast<std::uint32_t>(name.size()) + 1;
  }
  buffer[used] = '\0';
  return used;
}

std::vector<std::string> ListNames(const std::vector<std::string>& lines, const char* section)
{
  std::vector<std::string> names;
  std::string name, value;
  if (!section)
  {
    for (const std::string& line : lines)
      if (SectionOf(line, name))
        names.push_back(name);
    return names;
  }
  const SectionRange range = FindSection(lines, section);
  if (range.header == std::string::npos)
    return names;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (KeyOf(lines[i], name, value))
      names.push_back(name);
  return names;
}
}

std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* buffer, std::uint32_t size, const char* fileName)
{
  if (!buffer || size == 0 || !fileName)
    return 0;
  std::lock_guard lock(g_profileLock);
  const std::vector<std::string> lines = ReadLines(fileName);
  if (!section || !key)
    return CopyList(ListNames(lines, section), buffer, size);
  const SectionRange range = FindSection(lines, section);
  if (range.header != std::string::npos)
  {
    const std::size_t at = FindKey(lines, range, key);
    std::string name, value;
    if (at != std::string::npos && KeyOf(lines[at], name, value))
      return CopyValue(value, buffer, size);
  }
  std::string fallback = defaultValue ? defaultValue : "";
  fallback.erase(fallback.find_last_not_of(' ') + 1);
  return CopyValue(fallback, buffer, size);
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
  std::vector<std::string> lines = ReadLines(fileName);
  const SectionRange range = FindSection(lines, section);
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
    if (!lines.empty() && !Trim(lines.back()).empty())
      lines.emplace_back();
    std::string header(1, '[');
    header.append(section).append(1, ']');
    lines.push_back(std::move(header));
    lines.push_back(entry);
    return WriteLines(fileName, lines);
  }
  const std::size_t at = FindKey(lines, range, key);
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
  while (insertAt > range.header + 1 && Trim(lines[insertAt - 1]).empty())
    --insertAt;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
  return WriteLines(fileName, lines);
}
