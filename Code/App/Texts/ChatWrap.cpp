/*
 * Cuts text to a pixel width, either into several rows or into one shortened name with a mark. The
 * cutting functions take the measure as a parameter; the two Row variants supply one made from the
 * normal font and return the text uncut when there is none.
 */
#include "App/Texts/ChatWrap.h"

#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"

std::vector<std::string> WrapChatLine(const std::string& text, int width,
                                      const std::function<int(const std::string&)>& measure)
{
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty())
  {
    if (measure(rest) <= width)
    {
      lines.push_back(rest);
      break;
    }
    // The longest start that fits, at least one character.
    std::size_t fits = 1;
    while (fits < rest.size() && measure(rest.substr(0, fits + 1)) <= width)
      ++fits;
    const std::size_t blank = rest.rfind(' ', fits);
    // Searching from index fits also finds a blank just past the fitting part: "ab cd" at width 2,
    // one unit a character, has fits 2 and cuts at 2, giving "ab" and "cd". A blank at index 0 is
    // refused, so cut is at least 1 and every pass consumes text.
    const std::size_t cut = blank != std::string::npos && blank > 0 ? blank : fits;
    // Trailing blanks are dropped from the row, but a piece made only of blanks is kept as it is.
    const std::size_t end = rest.find_last_not_of(' ', cut - 1);
    lines.push_back(rest.substr(0, end == std::string::npos ? cut : end + 1));
    const std::size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  return lines;
}

namespace
{
constexpr const char* kCutMark = "...";

// The normal font's measure, or null when the fonts are not loaded.
std::function<int(const std::string&)> NormalFontMeasure()
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  const CFont* font = fonts ? fonts->GetNormal().GetFont() : nullptr;
  if (font == nullptr)
    return nullptr;
  // The font is a bare pointer, so the smart pointer is captured to hold the font set while the
  // measure exists.
  return [font, fonts](const std::string& piece)
  {
    SIZE size{0, 0};
    font->MeasureString(size, piece.c_str(), -1);
    return static_cast<int>(size.cx);
  };
}
}

std::string FitNameAndMark(const std::string& name, const std::string& mark, int width,
                           const std::function<int(const std::string&)>& measure)
{
  if (measure(name + mark) <= width)
    return name + mark;
  std::string kept = name;
  // Blanks before the dots are trimmed after each shortening: "Anna Lee" with mark "*" at width 8,
  // one unit a character, becomes "Anna...*".
  while (!kept.empty())
  {
    kept.pop_back();
    const std::size_t end = kept.find_last_not_of(' ');
    kept.resize(end == std::string::npos ? 0 : end + 1);
    if (!kept.empty() && measure(kept + kCutMark + mark) <= width)
      return kept + kCutMark + mark;
  }
  return mark;
}

std::string FitNameAndMarkRow(const std::string& name, const std::string& mark, int width)
{
  const std::function<int(const std::string&)> measure = NormalFontMeasure();
  return measure ? FitNameAndMark(name, mark, width, measure) : name + mark;
}

std::vector<std::string> WrapChatRows(const std::string& text, int width)
{
  const std::function<int(const std::string&)> measure = NormalFontMeasure();
  // Calling an empty std::function would throw, so it is tested first.
  if (!measure)
    return {text};
  std::vector<std::string> rows = WrapChatLine(text, width, measure);
  if (rows.empty())
    rows.push_back(text);
  return rows;
}
