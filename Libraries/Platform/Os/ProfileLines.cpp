#include "Platform/Os/ProfileLines.h"

#include "Platform/Paths/PathResolver.h"

#include <strings.h>

#include <fstream>

namespace
{
bool SameName(const std::string& a, const char* b)
{
  return ::strcasecmp(a.c_str(), b) == 0;
}
}

std::vector<std::string> ReadProfileLines(const char* fileName)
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

std::string TrimProfileText(const std::string& text)
{
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool ProfileSectionOf(const std::string& line, std::string& name)
{
  const std::string trimmed = TrimProfileText(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return false;
  const std::size_t close = trimmed.find(']');
  name = TrimProfileText(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

bool ProfileKeyOf(const std::string& line, std::string& key, std::string& value)
{
  const std::string trimmed = TrimProfileText(line);
  if (trimmed.empty() || trimmed.front() == ';')
    return false;
  const std::size_t equals = trimmed.find('=');
  key = TrimProfileText(trimmed.substr(0, equals));
  value = equals == std::string::npos ? std::string() : TrimProfileText(trimmed.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

SProfileSection FindProfileSection(const std::vector<std::string>& lines, const char* section)
{
  SProfileSection range;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (!ProfileSectionOf(lines[i], name))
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

std::size_t FindProfileKey(const std::vector<std::string>& lines, const SProfileSection& range,
                           const char* key)
{
  std::string name, value;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (ProfileKeyOf(lines[i], name, value) && SameName(name, key))
      return i;
  return std::string::npos;
}
