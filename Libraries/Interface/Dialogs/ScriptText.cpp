/*
 * Supplies the text handling under the dialog script classes: blanks, comparison without regard to
 * case, splitting into lines, and reading and writing with length limits. The reader and the
 * splitter differ: SplitScriptLines returns views and keeps a last empty line, while
 * ReadScriptLines copies, drops carriage returns and adds no line after a final line feed.
 */
#include "Interface/Dialogs/ScriptText.h"

#include "Base/Files/CStdFile.h"

#include <cctype>

bool IsScriptBlank(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsBlankScriptLine(std::string_view line)
{
  for (char c : line)
    if (!IsScriptBlank(c))
      return false;
  return true;
}

std::string TrimScriptLine(std::string_view line)
{
  std::size_t first = 0;
  std::size_t last = line.size();
  while (first < last && IsScriptBlank(line[first]))
    ++first;
  // Stopping at first keeps a line of nothing but blanks from running below its start; it comes
  // out empty.
  while (last > first && IsScriptBlank(line[last - 1]))
    --last;
  return std::string(line.substr(first, last - first));
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
  // With equal lengths, a prefix match is a match of the whole.
  return a.size() == b.size() && StartsNoCase(a, b);
}

bool StartsNoCase(std::string_view text, std::string_view prefix)
{
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

std::string ToUpper(std::string_view text)
{
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::vector<std::string_view> SplitScriptLines(std::string_view text)
{
  // The views point into the caller's text, which must outlive them. The text "a\nb\n" gives "a",
  // "b" and an empty third line.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;)
  {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
    {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool ReadScriptLines(std::string_view bytes, std::vector<std::string>& lines)
{
  std::string line;
  std::size_t position = 0;
  while (position < bytes.size())
  {
    line.clear();
    while (position < bytes.size())
    {
      const char c = bytes[position++];
      // A zero byte ends a line just as a line feed does.
      if (c == '\n' || c == '\0')
        break;
      if (c == '\r')
        continue;
      // Tested before appending, so a line of exactly kScriptLineMax characters passes. On failure
      // the lines already added stay in the list.
      if (line.size() == kScriptLineMax)
        return false;
      line += c;
    }
    lines.push_back(line);
  }
  return true;
}

bool WriteScriptText(CStdFile& file, const std::string& text)
{
  // Every line is measured before anything is written, so an overlong one leaves the file
  // untouched.
  for (std::string_view line : SplitScriptLines(text))
    if (line.size() > kScriptWriteMax)
      return false;
  // Empty text counts as success without a write, since the result of WriteText must be above 0.
  return text.empty() || file.WriteText(text.c_str()) > 0;
}
