#pragma once

#include <string>
#include <string_view>
#include <vector>

class CStdFile;

// The longest line a dialog script may hold, and the longest line written.
constexpr std::size_t kScriptLineMax = 999;
constexpr std::size_t kScriptWriteMax = 499;

// Space, tab, line feed, carriage return, vertical tab, form feed.
bool IsScriptBlank(char c);
bool IsBlankScriptLine(std::string_view line);
std::string TrimScriptLine(std::string_view line);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Whether the text begins with the prefix, compared without regard to case.
bool StartsNoCase(std::string_view text, std::string_view prefix);
std::string ToUpper(std::string_view text);
// The lines of a text, split at line feeds (the last one may be empty).
std::vector<std::string_view> SplitScriptLines(std::string_view text);

// Splits the bytes of a script file into lines: a line ends at a line feed,
// a zero byte or the end; carriage returns are dropped. False when a line is
// longer than the longest line a script may hold.
bool ReadScriptLines(std::string_view bytes, std::vector<std::string>& lines);

// Writes one piece of a script whose lines are at most the written maximum
// long; false, and nothing written, when one of its lines is longer.
bool WriteScriptText(CStdFile& file, const std::string& text);
