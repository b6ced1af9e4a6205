#include "Config/Profile/CProfileFile.h"

#include <strings.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

constexpr std::size_t kNone = std::string::npos;

std::string Trim(const std::string& text)
{
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == kNone)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
  return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

Lines ReadLines(const std::string& path)
{
  Lines lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool WriteLinesTo(const std::string& path, const Lines& lines)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines)
    out << line << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

// The whole file goes to a new file beside it that then replaces it, so a
// failed write never leaves the settings cut off.
bool WriteLines(const std::string& path, const Lines& lines)
{
  const std::string temporary = path + ".new";
  if (WriteLinesTo(temporary, lines) && std::rename(temporary.c_str(), path.c_str()) == 0)
    return true;
  std::remove(temporary.c_str());
  return false;
}

bool IsHeader(const std::string& line, std::string& name)
{
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return false;
  const std::size_t close = trimmed.find(']');
  name = Trim(trimmed.substr(1, close == kNone ? kNone : close - 1));
  return true;
}

bool IsKey(const std::string& line, std::string& key, std::string& value)
{
  const std::string trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';')
    return false;
  const std::size_t equals = trimmed.find('=');
  key = Trim(trimmed.substr(0, equals));
  value = equals == kNone ? std::string() : Trim(trimmed.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

// The header line of the first section of that name and the line after its
// last, or kNone for a missing section.
struct Section
{
  std::size_t header = kNone;
  std::size_t end = 0;
};

Section FindSection(const Lines& lines, const std::string& section)
{
  Section found;
  std::string name;
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    if (!IsHeader(lines[i], name))
      continue;
    if (found.header != kNone)
    {
      found.end = i;
      return found;
    }
    if (SameName(name, section))
      found.header = i;
  }
  found.end = lines.size();
  return found;
}

std::size_t FindKey(const Lines& lines, const Section& section, const std::string& key, std::string& value)
{
  std::string name;
  for (std::size_t i = section.header + 1; i < section.end; ++i)
    if (IsKey(lines[i], name, value) && SameName(name, key))
      return i;
  return kNone;
}
}

CProfileFile::CProfileFile(std::string path) : m_path(std::move(path)) {}

bool CProfileFile::Read(const std::string& section, const std::string& key, std::string& value) const
{
  const Lines lines = ReadLines(m_path);
  const Section found = FindSection(lines, section);
  return found.header != kNone && FindKey(lines, found, key, value) != kNone;
}

bool CProfileFile::Write(const std::string& section, const std::string& key, const std::string& value) const
{
  Lines lines = ReadLines(m_path);
  const std::string entry = key + "=" + value;
  const Section found = FindSection(lines, section);
  if (found.header == kNone)
  {
    if (!lines.empty() && !Trim(lines.back()).empty())
      lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
    return WriteLines(m_path, lines);
  }
  std::string old;
  const std::size_t at = FindKey(lines, found, key, old);
  if (at != kNone)
  {
    lines[at] = entry;
    return WriteLines(m_path, lines);
  }
  std::size_t insertAt = found.end;
  while (insertAt > found.header + 1 && Trim(lines[insertAt - 1]).empty())
    --insertAt;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
  return WriteLines(m_path, lines);
}
