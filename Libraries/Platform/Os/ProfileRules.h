#pragma once

#include <strings.h>

#include <cstddef>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

// How the lines of a settings file of "[section]" headers and "key=value"
// lines are read: names compare without regard to case, the first of equal
// sections and keys counts, values lose surrounding blanks and one pair of
// matching quotes, lines starting with ';' are comments. Text only, and
// inline: the settings program's core, which links no platform library,
// reads its file by the same rules.

namespace profilerules
{
inline bool SameName(const std::string& a, const char* b)
{
  return ::strcasecmp(a.c_str(), b) == 0;
}
}

// The lines of the stream without their line ends (LF or CR LF).
inline std::vector<std::string> ProfileLinesOf(std::istream& in)
{
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The text without blanks, tabs and line ends around it.
inline std::string TrimProfileText(const std::string& text)
{
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The section name of a header line, or false for another line.
inline bool ProfileSectionOf(const std::string& line, std::string& name)
{
  const std::string trimmed = TrimProfileText(line);
  if (trimmed.size() < 2 || trimmed.front() != '[')
    return false;
  const std::size_t close = trimmed.find(']');
  name = TrimProfileText(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// Splits a key line; false for blank lines and comments.
inline bool ProfileKeyOf(const std::string& line, std::string& key, std::string& value)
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

// The lines of a section: its header (npos when the section is missing) and
// the first line after it.
struct SProfileSection
{
  std::size_t header = std::string::npos;
  std::size_t end = 0;
};

inline SProfileSection FindProfileSection(const std::vector<std::string>& lines, const char* section)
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
    if (profilerules::SameName(name, section))
      range.header = i;
  }
  range.end = lines.size();
  return range;
}

// The line of the key inside the section, or npos (also for a missing
// section).
inline std::size_t FindProfileKey(const std::vector<std::string>& lines, const SProfileSection& range,
                                  const char* key)
{
  if (range.header == std::string::npos)
    return std::string::npos;
  std::string name, value;
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (ProfileKeyOf(lines[i], name, value) && profilerules::SameName(name, key))
      return i;
  return std::string::npos;
}

// Sets the key in the lines to `entry` ("key=value"): its line is replaced,
// or the entry joins the end of its section before the blank lines there, or
// a new section joins the end of the file after a blank line.
inline void SetProfileEntry(std::vector<std::string>& lines, const char* section, const char* key,
                            const std::string& entry)
{
  const SProfileSection range = FindProfileSection(lines, section);
  if (range.header == std::string::npos)
  {
    if (!lines.empty() && !TrimProfileText(lines.back()).empty())
      lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
    return;
  }
  const std::size_t at = FindProfileKey(lines, range, key);
  if (at != std::string::npos)
  {
    lines[at] = entry;
    return;
  }
  std::size_t insertAt = range.end;
  while (insertAt > range.header + 1 && TrimProfileText(lines[insertAt - 1]).empty())
    --insertAt;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

// Writes the lines to the file, each ended by CR LF; false when it fails.
inline bool WriteProfileLinesTo(const std::string& path, const std::vector<std::string>& lines)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines)
    out << line << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}
