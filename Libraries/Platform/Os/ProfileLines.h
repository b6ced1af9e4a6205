#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The lines of a settings file of "[section]" headers and "key=value" lines,
// and how they are read: names compare without regard to case, the first of
// equal sections and keys counts, values lose surrounding blanks and one
// pair of matching quotes, lines starting with ';' are comments.

// The file's lines without their line ends; none when it cannot be read.
std::vector<std::string> ReadProfileLines(const char* fileName);

// The text without blanks, tabs and line ends around it.
std::string TrimProfileText(const std::string& text);

// The section name of a header line, or false for another line.
bool ProfileSectionOf(const std::string& line, std::string& name);

// Splits a key line; false for blank lines and comments.
bool ProfileKeyOf(const std::string& line, std::string& key, std::string& value);

// The lines of a section: its header (npos when the section is missing) and
// the first line after it.
struct SProfileSection
{
  std::size_t header = std::string::npos;
  std::size_t end = 0;
};

SProfileSection FindProfileSection(const std::vector<std::string>& lines, const char* section);

// The line of the key inside the section, or npos.
std::size_t FindProfileKey(const std::vector<std::string>& lines, const SProfileSection& range,
                           const char* key);
