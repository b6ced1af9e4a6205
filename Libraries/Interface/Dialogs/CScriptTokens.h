#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Cuts one line of a dialog script into tokens: white space before a token
// is skipped, a token runs up to the next blank, comma, tab or line break,
// and that separator is consumed. Past the end of the line every token is
// empty.
class CScriptTokens
{
public:
  explicit CScriptTokens(std::string_view line) : m_line(line) {}

  std::string Next();
  // The next token read as a decimal number; an empty or non-numeric token
  // reads as 0, a value beyond 32 bits is clamped.
  std::int32_t NextInt();
  // Whether anything but white space is left on the line: whether a next
  // token comes from the line rather than from past its end.
  bool HasMore() const;

private:
  std::string_view m_line;
  std::size_t m_position = 0;
};
