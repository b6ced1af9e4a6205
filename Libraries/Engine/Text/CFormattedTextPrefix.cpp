/*
 * Builds the markup that opens a formatted text. The constructor joins colour, horizontal group,
 * vertical alignment and font in that order, each closed by a semicolon.
 */
#include "Engine/Text/CFormattedTextPrefix.h"

#include <cstdio>
#include <string_view>

namespace
{
const char* GroupCode(int group)
{
  return group == 1 ? "R;" : group == 2 ? "C;" : "L;";
}

const char* VerticalCode(int vertical)
{
  return vertical == 1 ? "B;" : vertical == 2 ? "C;" : "T;";
}
}

std::string CFormattedTextPrefix::ColourEscape(int red, int green, int blue)
{
  char escape[16];
  // Masking keeps each number within three digits, so the escape has exactly 14 characters and
  // fits the buffer.
  std::snprintf(escape, sizeof escape, "\\c%03d;%03d;%03d;", red & 0xFF, green & 0xFF, blue & 0xFF);
  return escape;
}

CFormattedTextPrefix::CFormattedTextPrefix(int red, int green, int blue, int group, int vertical,
                                           const char* fontName)
    : m_text(ColourEscape(red, green, blue))
{
  m_text += "\\h";
  m_text += GroupCode(group);
  m_text += "\\v";
  m_text += VerticalCode(vertical);
  m_text += "\\f";
  if (fontName)
    m_text.append(std::string_view(fontName).substr(0, kMaxFontName));
  m_text += ';';
}
