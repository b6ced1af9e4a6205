#pragma once

#include <string>

// The escapes that a control puts in front of a plain text to give it a
// colour, a horizontal group, a vertical alignment and a font in the
// formatted text: \cRRR;GGG;BBB; \h.; \v.; \fname;
class CFormattedTextPrefix
{
public:
  // group: 0 left, 1 right, 2 centre; vertical: 0 top, 1 bottom, 2 centre
  // (any other value left or top). Each colour component is written as its
  // low byte; the font name is cut to 61 characters.
  CFormattedTextPrefix(int red, int green, int blue, int group, int vertical, const char* fontName);

  const std::string& GetText() const { return m_text; }
  const char* c_str() const { return m_text.c_str(); }

  // The colour escape alone.
  static std::string ColourEscape(int red, int green, int blue);

  static constexpr int kMaxFontName = 61;

private:
  std::string m_text;
};
