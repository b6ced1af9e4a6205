#include "Config/Profile/CProfileFile.h"

#include "Platform/Os/ProfileRules.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

constexpr std::size_t kNone = std::string::npos;

Lines ReadLines(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return ProfileLinesOf(in);
}

// The whole file goes to a new file beside it that then replaces it, so a
// failed write never leaves the settings cut off.
bool WriteLines(const std::string& path, const Lines& lines)
{
  const std::string temporary = path + ".new";
  if (WriteProfileLinesTo(temporary, lines) && std::rename(temporary.c_str(), path.c_str()) == 0)
    return true;
  std::remove(temporary.c_str());
  return false;
}

// The key's line in the section, its value in `value`; kNone when missing.
std::size_t FindKey(const Lines& lines, const SProfileSection& section, const std::string& key,
                    std::string& value)
{
  const std::size_t at = FindProfileKey(lines, section, key.c_str());
  std::string name;
  if (at != kNone)
    ProfileKeyOf(lines[at], name, value);
  return at;
}
}

CProfileFile::CProfileFile(std::string path) : m_path(std::move(path)) {}

bool CProfileFile::Read(const std::string& section, const std::string& key, std::string& value) const
{
  const Lines lines = ReadLines(m_path);
  const SProfileSection found = FindProfileSection(lines, section.c_str());
  return FindKey(lines, found, key, value) != kNone;
}

bool CProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) const
{
  Lines lines = ReadLines(m_path);
  SetProfileEntry(lines, section.c_str(), key.c_str(), key + "=" + value);
  return WriteLines(m_path, lines);
}
