/*
 * Answers look-ups from the lines the constructor read, so later calls never touch the file. With
 * a section and a key, GetString finds the section's range, then the key's line in it, and copies
 * the value or the default. With either one null, it packs the names from ListNames instead. Both
 * copy helpers cut to fit and rely on GetString to turn away a size of 0.
 */
#include "Platform/Os/CProfileSnapshot.h"

#include "Platform/Os/ProfileLines.h"

#include <algorithm>
#include <cstring>

namespace
{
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
      // Cuts the name that does not fit, keeping two bytes for the closing zeros. With size 8,
      // "abc" leaves used at 4, so "defg" gets 8 - 2 - 4 = 2 bytes, "de", and the result is 6.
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
}

CProfileSnapshot::CProfileSnapshot(const char* fileName)
{
  if (fileName)
    m_lines = ReadProfileLines(fileName);
}

std::uint32_t CProfileSnapshot::GetString(const char* section, const char* key, const char* defaultValue,
                                          char* buffer, std::uint32_t size) const
{
  if (!buffer || size == 0)
    return 0;
  if (!section || !key)
    return CopyList(ListNames(section), buffer, size);
  const SProfileSection range = FindProfileSection(m_lines, section);
  if (range.header != std::string::npos)
  {
    const std::size_t at = FindProfileKey(m_lines, range, key);
    std::string name, value;
    if (at != std::string::npos && ProfileKeyOf(m_lines[at], name, value))
      return CopyValue(value, buffer, size);
  }
  std::string fallback = defaultValue ? defaultValue : "";
  // Drops trailing spaces only; for an all-blank default the search gives npos, and npos + 1 is 0,
  // which erases everything.
  fallback.erase(fallback.find_last_not_of(' ') + 1);
  return CopyValue(fallback, buffer, size);
}

std::vector<std::string> CProfileSnapshot::ListNames(const char* section) const
{
  std::vector<std::string> names;
  std::string name, value;
  if (!section)
  {
    for (const std::string& line : m_lines)
      if (ProfileSectionOf(line, name))
        names.push_back(name);
    return names;
  }
  const SProfileSection range = FindProfileSection(m_lines, section);
  if (range.header == std::string::npos)
    return names;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (ProfileKeyOf(m_lines[i], name, value))
      names.push_back(name);
  return names;
}
