#pragma once

#include <string>
#include <vector>

namespace terramaker
{
// The patterns of a file filter text "Description|*.a;*.b|Other|*.c|": the
// second, fourth... parts, each split at ';'. Empty when the text has none.
std::vector<std::string> FilterPatterns(const std::string& filter);
// The description of the filter's first pattern ("Description").
std::string FilterTitle(const std::string& filter);
// Whether the file name fits one of the patterns ("*" any run of
// characters, "?" one character, letters compared without regard to case);
// no pattern fits every name.
bool MatchesFilter(const std::string& fileName, const std::vector<std::string>& patterns);

// One line of a folder's listing.
struct FolderLine
{
  std::string name;
  bool folder = false;
};

// What the file browser shows of a folder: "..", then its folders, then its
// files that fit the patterns, each group sorted by name without regard to
// case. A folder that cannot be read gives only "..".
std::vector<FolderLine> ListFolder(const std::string& folder, const std::vector<std::string>& patterns);
}
