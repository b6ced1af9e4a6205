/*
 * Turns a file filter text into wildcard patterns and lists a folder against them. FilterPatterns
 * cuts the text up, MatchesFilter tries a name on the patterns through MatchFrom, and ListFolder
 * applies that to files only, so folders stay reachable whatever the filter. Nothing is kept
 * between calls.
 */
#include "Terramaker/Menus/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace terramaker
{
namespace
{
std::vector<std::string> SplitFilter(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The test is <= so that a last empty part counts: "a|" gives "a" and "", and an empty text
  // gives one empty part. After the last part start is size + 1, which ends the loop.
  while (start <= text.size())
  {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

char FoldCase(char c)
{
  // tolower is undefined for negative values, which a plain char can hold for letters outside
  // ASCII.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool MatchFrom(const std::string& name, std::size_t n, const std::string& pattern, std::size_t p)
{
  // Iterative matching with one back-track point for the last '*'.
  std::size_t star = std::string::npos;
  std::size_t resume = 0;
  while (n < name.size())
  {
    if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n])))
    {
      ++p;
      ++n;
    }
    else if (p < pattern.size() && pattern[p] == '*')
    {
      star = p++;
      resume = n;
    }
    else if (star != std::string::npos)
    {
      // The last '*' takes one more character and matching restarts behind it. With "a*bc" and
      // "abbc", 'c' fails on the second 'b', so n goes back to 2 and "bc" then fits.
      p = star + 1;
      n = ++resume;
    }
    else
      return false;
  }
  // A '*' may stand for nothing, so "ab*" fits "ab".
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

bool LessFolded(const FolderLine& a, const FolderLine& b)
{
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                      [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}
}

std::vector<std::string> FilterPatterns(const std::string& filter)
{
  std::vector<std::string> patterns;
  const std::vector<std::string> parts = SplitFilter(filter, '|');
  // Even parts are descriptions, hence the start at 1 and the step of 2.
  for (std::size_t i = 1; i < parts.size(); i += 2)
    for (const std::string& pattern : SplitFilter(parts[i], ';'))
      if (!pattern.empty())
        patterns.push_back(pattern);
  return patterns;
}

std::string FilterTitle(const std::string& filter)
{
  return filter.substr(0, filter.find('|'));
}

bool MatchesFilter(const std::string& fileName, const std::vector<std::string>& patterns)
{
  if (patterns.empty())
    return true;
  return std::any_of(patterns.begin(), patterns.end(),
                     [&fileName](const std::string& pattern) { return MatchFrom(fileName, 0, pattern, 0); });
}

std::vector<FolderLine> ListFolder(const std::string& folder, const std::vector<std::string>& patterns)
{
  std::vector<FolderLine> folders;
  std::vector<FolderLine> files;
  std::error_code error;
  // The error_code forms do not throw; an error ends the loop and keeps the lines read so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
  {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (it->is_directory(kind))
      folders.push_back({name, true});
    else if (MatchesFilter(name, patterns))
      files.push_back({name, false});
  }
  std::sort(folders.begin(), folders.end(), LessFolded);
  std::sort(files.begin(), files.end(), LessFolded);
  std::vector<FolderLine> lines{{"..", true}};
  lines.insert(lines.end(), folders.begin(), folders.end());
  lines.insert(lines.end(), files.begin(), files.end());
  return lines;
}
}
