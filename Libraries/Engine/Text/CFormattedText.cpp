/*
 * Renders marked-up text in two stages. Parse reads the text once and makes pieces, each with the
 * attributes in force at that point, passing them through AddPiece, which cuts text too wide for a
 * line. BuildLine then gathers pieces from a start index until the width is used up. Draw does
 * this line by line and places the three groups of each line; Fits runs the same stages without
 * drawing. The program shares one renderer, which exists from a successful Init until Release.
 */
#include "Engine/Text/CFormattedText.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Strings/TextHelpers.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Text/CFont.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
constexpr int kDefaultTab = 40;
constexpr std::size_t kMaxWord = 511;
constexpr std::size_t kMaxFontName = 63;
// Groups of pieces, as \h selects them.
constexpr int kLeft = 0;
// The group values index SLine::groupWidth and the starts array in Draw, so they must stay within
// 0 to 2.
constexpr int kRightGroup = 1;
constexpr int kCentreGroup = 2;
// Vertical alignments, as \v selects them.
constexpr int kTop = 0;
constexpr int kBottom = 1;
constexpr int kMiddle = 2;

SmartPtr<CFormattedText>& Global()
{
  static SmartPtr<CFormattedText> renderer;
  return renderer;
}

// A decimal number at p (a sign allowed); p moves past it.
int ReadNumber(const char*& p)
{
  bool negative = *p == '-';
  if (*p == '-' || *p == '+')
  {
    ++p;
  }
  long value = 0;
  while (*p >= '0' && *p <= '9')
  {
    // From nine digits on, further digits are read but ignored, so the result fits an int:
    // 12345678901 gives 123456789.
    value = value < 100000000 ? value * 10 + (*p - '0') : value;
    ++p;
  }
  return static_cast<int>(negative ? -value : value);
}

// Moves p past the next ";", or to the end of the text when there is none.
void SkipPastSemicolon(const char*& p)
{
  while (*p && *p != ';')
  {
    ++p;
  }
  if (*p)
  {
    ++p;
  }
}

// Three digits read as a number (fewer when the text has fewer).
uint32_t ThreeDigits(const char* p)
{
  uint32_t value = 0;
  for (int i = 0; i < 3 && p[i] >= '0' && p[i] <= '9'; ++i)
  {
    value = value * 10 + static_cast<uint32_t>(p[i] - '0');
  }
  // Only the low eight bits stay, so 300 becomes 44.
  return value & 0xFF;
}

char Upper(char c)
{
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}

// The attributes in force while a text is read.
struct CFormattedText::SParser
{
  SPiece attributes;
  int tabSize = kDefaultTab;
  int vertical = kTop;
  std::string word;
};

bool CFormattedText::Init(const CFontHandle& small, const CFontHandle& medium, const CFontHandle& normal,
                          const CFontHandle& large, const CFontHandle& vlarge, const CFontHandle& medbold)
{
  const CFontHandle* fonts[kFontCount] = {&small, &medium, &normal, &large, &vlarge, &medbold};
  if (Global())
  {
    return false;
  }
  // All handles are checked before anything is created, so a failed Init leaves no half-filled
  // renderer behind.
  for (const CFontHandle* font : fonts)
  {
    if (!font->IsValid())
    {
      return false;
    }
  }
  SmartPtr<CFormattedText> renderer(new CFormattedText);
  for (int i = 0; i < kFontCount; ++i)
  {
    renderer->m_fonts[i] = *fonts[i];
  }
  Global() = renderer;
  CGlobalServices::Started("CFormattedText", &CFormattedText::Release);
  return true;
}

SmartPtr<CFormattedText> CFormattedText::Get()
{
  return Global();
}

void CFormattedText::Release()
{
  Global().Reset();
}

// A piece narrower than its line goes in whole; a wider one is cut at its
// longest prefix that fits and the rest added again. When not even one
// character fits, the first character is dropped and the rest added again.
void CFormattedText::AddPiece(SPiece piece, int width, std::vector<SPiece>& pieces) const
{
  // A newline or tab returns in the first pass. For text, each further pass has removed at least
  // one character, so the loop ends even when the margins leave no width.
  while (piece.newline || piece.tab || !piece.text.empty())
  {
    const CFontHandle& font = m_fonts[piece.font];
    const int avail = width - piece.leftMargin - piece.rightMargin;
    piece.height = font.GetLineHeight();
    if (piece.newline)
    {
      piece.width = 0;
    }
    else if (!piece.tab)
    {
      SIZE size;
      font.MeasureString(size, piece.text.c_str(), static_cast<int>(piece.text.size()));
      piece.width = size.cx;
    }
    // The test is strict, as in BuildLine: with 100 available, a text 99 wide goes in whole and
    // one 100 wide is cut.
    if (piece.width < avail || piece.newline || piece.tab)
    {
      pieces.push_back(piece);
      return;
    }
    std::size_t keep = 0;
    // The text is not empty here, so size() - 1 cannot wrap. The full length has just proved too
    // wide, so the search starts one character shorter.
    for (std::size_t n = piece.text.size() - 1; n >= 1 && keep == 0; --n)
    {
      SIZE size;
      font.MeasureString(size, piece.text.c_str(), static_cast<int>(n));
      keep = size.cx < avail ? n : 0;
    }
    if (keep > 0)
    {
      SPiece head = piece;
      head.text = piece.text.substr(0, keep);
      SIZE size;
      font.MeasureString(size, head.text.c_str(), static_cast<int>(keep));
      head.width = size.cx;
      pieces.push_back(head);
    }
    piece.text.erase(0, keep > 0 ? keep : 1);
  }
}

void CFormattedText::Parse(const char* text, int width, std::vector<SPiece>& pieces, int& vertical) const
{
  SParser state;
  auto endWord = [&]
  {
    if (!state.word.empty())
    {
      SPiece piece = state.attributes;
      piece.text = state.word;
      state.word.clear();
      AddPiece(piece, width, pieces);
    }
  };
  auto addSpecial = [&](bool newline)
  {
    SPiece piece = state.attributes;
    piece.newline = newline;
    piece.tab = !newline;
    piece.text.assign(1, newline ? '\n' : '\t');
    piece.width = newline ? 0 : state.tabSize;
    // A tab that would fill the whole line gets size 1, which BuildLine turns into an advance of
    // one pixel.
    if (!newline && state.tabSize >= width - piece.leftMargin - piece.rightMargin)
    {
      piece.width = 1;
    }
    AddPiece(piece, width, pieces);
  };
  for (const char* p = text ? text : ""; *p;)
  {
    char c = *p;
    if (c == '\r')
    {
      ++p;
      continue;
    }
    if (c == '\n')
    {
      endWord();
      addSpecial(true);
      ++p;
      continue;
    }
    if (c != '\\')
    {
      // A full word drops further characters until a space, line break or markup ends it.
      if (state.word.size() < kMaxWord)
      {
        state.word += c;
      }
      ++p;
      // The space stays at the end of its word, so lines break after it and its width counts with
      // the word.
      if (c == ' ')
      {
        endWord();
      }
      continue;
    }
    // The pending word becomes a piece before the code is read, so a change of colour, font or
    // margin affects only the text after it.
    endWord();
    const char letter = p[1];
    if (letter == 0)
    {
      break;
    }
    switch (letter)
    {
    case 'c':
      // The colour code has a fixed length of 14, with its numbers at offsets 2, 6 and 10; a
      // shorter rest ends the text. For example, 255;128;000; gives 0x0080FF, red in the low byte.
      if (strnlen(p, 14) < 14)
      {
        p += std::strlen(p);
        break;
      }
      state.attributes.colour = ThreeDigits(p + 2) | ThreeDigits(p + 6) << 8 | ThreeDigits(p + 10) << 16;
      p += 14;
      break;
    case 'h':
    case 'v':
    {
      // Both codes take four characters; the last is skipped whatever it is.
      if (strnlen(p, 4) < 4)
      {
        p += std::strlen(p);
        break;
      }
      const char side = Upper(p[2]);
      if (letter == 'h')
      {
        state.attributes.group = side == 'R' ? kRightGroup : side == 'C' ? kCentreGroup : kLeft;
      }
      else
      {
        // Unlike the group, this is not stored per piece: the last \v in the text decides for the
        // whole block.
        state.vertical = side == 'B' ? kBottom : side == 'C' ? kMiddle : kTop;
      }
      p += 4;
      break;
    }
    case 'n':
      addSpecial(true);
      p += 2;
      break;
    case 't':
      addSpecial(false);
      p += 2;
      break;
    case 's':
      p += 2;
      // A tab piece takes its size when it is made, so this affects later tabs only.
      state.tabSize = ReadNumber(p);
      SkipPastSemicolon(p);
      break;
    case 'p':
      p += 2;
      state.attributes.leftMargin = ReadNumber(p);
      SkipPastSemicolon(p);
      break;
    case 'm':
    {
      // A line takes its margins from its first piece, so a line already begun is ended before
      // they change. The \p code sets the left margin without this break.
      if (!pieces.empty() && !pieces.back().newline)
      {
        addSpecial(true);
      }
      p += 2;
      const char side = *p ? Upper(*p++) : 0;
      (side == 'R' ? state.attributes.rightMargin : state.attributes.leftMargin) = ReadNumber(p);
      SkipPastSemicolon(p);
      break;
    }
    case 'f':
    {
      p += 2;
      std::string name;
      for (; *p && *p != ';'; ++p)
      {
        if (name.size() < kMaxFontName)
        {
          name += *p;
        }
      }
      p += *p ? 1 : 0;
      // This stays in force when none of the fonts has the name.
      state.attributes.font = kNormal;
      for (int i = 0; i < kFontCount; ++i)
      {
        if (EqualNoCase(m_fonts[i].GetName(), name))
        {
          state.attributes.font = i;
          break;
        }
      }
      break;
    }
    case '\\':
      if (state.word.size() < kMaxWord)
      {
        state.word += '\\';
      }
      p += 2;
      break;
    // Only the backslash of an unknown code is skipped; its letter is then read as ordinary text.
    default:
      ++p;
      break;
    }
  }
  endWord();
  vertical = state.vertical;
}

// Takes at least one piece when first is in range, so callers that advance by count always finish.
// It also changes the pieces, giving tabs their final widths.
CFormattedText::SLine CFormattedText::BuildLine(std::vector<SPiece>& pieces, std::size_t first,
                                                int avail) const
{
  SLine line;
  int sum = 0;
  for (std::size_t i = first; i < pieces.size(); ++i)
  {
    SPiece& piece = pieces[i];
    if (piece.tab && !piece.text.empty())
    {
      // A tab reaches to the next multiple of its size within its own group: with size 40 and 50
      // already used, 50 % 40 is 10 and the tab becomes 30 wide.
      int d = piece.width == 0 ? kDefaultTab : piece.width;
      d -= line.groupWidth[piece.group] % d;
      if (d + sum < avail)
      {
        piece.width = d;
        // The empty text marks the tab as settled, so its final width is not taken for a tab size
        // later.
        piece.text.clear();
      }
    }
    sum += piece.width;
    if (sum >= avail && line.count > 0)
    {
      break;
    }
    ++line.count;
    line.groupWidth[piece.group] += piece.width;
    line.height = piece.height > line.height ? piece.height : line.height;
    const int ascent = m_fonts[piece.font].GetAscent();
    line.ascent = ascent > line.ascent ? ascent : line.ascent;
    // A newline counts in the line it ends and has its font's height, so an empty line still takes
    // up space.
    if (piece.newline || sum >= avail)
    {
      break;
    }
  }
  return line;
}

bool CFormattedText::Fits(const RECT& rect, const char* text) const
{
  const int width = rect.right - rect.left;
  std::vector<SPiece> pieces;
  int vertical = kTop;
  // Laid out without a bound first: a word wider than the rectangle would
  // be cut in two.
  Parse(text, std::numeric_limits<int>::max() / 2, pieces, vertical);
  // Uses the same limit as AddPiece, so a piece exactly as wide as the space fails too.
  for (const SPiece& piece : pieces)
    if (!piece.newline && !piece.tab && piece.width >= width - piece.leftMargin - piece.rightMargin)
      return false;
  pieces.clear();
  Parse(text, width, pieces, vertical);
  int total = 0;
  for (std::size_t first = 0; first < pieces.size();)
  {
    const SLine line = BuildLine(pieces, first, width - pieces[first].leftMargin - pieces[first].rightMargin);
    total += line.height;
    first += line.count;
  }
  return total <= rect.bottom - rect.top;
}

uint8_t CFormattedText::NearestIndex(IPrimaryDisplay* display, uint32_t colour) const
{
  if (display)
    return static_cast<uint8_t>(display->GetNearestColor(colour & 0xFFFFFF));
  return static_cast<uint8_t>(
      m_palette.NearestIndex(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void CFormattedText::Draw(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, const char* text,
                          bool wholeLines)
{
  result = POINT{-1, -1};
  const SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  const int width = rect.right - rect.left;
  std::vector<SPiece> pieces;
  int vertical = kTop;
  Parse(text, width, pieces, vertical);
  auto availOf = [&](const SPiece& piece) { return width - piece.leftMargin - piece.rightMargin; };
  int top = rect.top;
  if (vertical != kTop)
  {
    int total = 0;
    // BuildLine rewrites tabs, so the height is measured on a copy and the drawing loop starts
    // from unsettled pieces.
    std::vector<SPiece> copy = pieces;
    for (std::size_t first = 0; first < copy.size();)
    {
      SLine line = BuildLine(copy, first, availOf(copy[first]));
      total += line.height;
      first += line.count;
    }
    // Text taller than the rectangle stays at its top. Otherwise, with the rectangle from 10 to
    // 110 and a total of 40, bottom alignment starts at 70 and middle at 40.
    if (total <= rect.bottom - rect.top)
    {
      top = vertical == kBottom ? rect.bottom - total : rect.top + (rect.bottom - total - rect.top) / 2;
    }
  }
  bool haveIndex = false;
  uint32_t indexColour = 0;
  uint8_t index = 0;
  for (std::size_t first = 0; first < pieces.size();)
  {
    // The reference survives BuildLine, which changes pieces but never adds or removes any.
    const SPiece& lead = pieces[first];
    const int avail = availOf(lead);
    SLine line = BuildLine(pieces, first, avail);
    const int x0 = rect.left + lead.leftMargin;
    const int right = rect.right - lead.rightMargin;
    const int wL = line.groupWidth[kLeft];
    const int wC = line.groupWidth[kCentreGroup];
    const int wR = line.groupWidth[kRightGroup];
    // The centre group moves right to clear the left group, but the check against the right group
    // comes last and wins. With 200 available and a centre 60 wide, c is 70; a left group of 90
    // makes it 90, a right group of 90 makes it 50.
    int c = (avail - wC) / 2;
    c = wL > c ? wL : c;
    if (avail - wR < (avail - wC) / 2 + wC)
    {
      c = avail - wC - wR;
    }
    // Ordered by group value, so right comes before centre.
    const int starts[3] = {x0, right - wR - 1, x0 + c};
    for (int group : {kLeft, kCentreGroup, kRightGroup})
    {
      int x = starts[group];
      for (std::size_t i = first; i < first + line.count; ++i)
      {
        const SPiece& piece = pieces[i];
        if (piece.group != group)
        {
          continue;
        }
        const CFontHandle& font = m_fonts[piece.font];
        // Smaller fonts are lowered to the common baseline: a font ascent of 14 in a line of
        // ascent 20 starts 6 below the top.
        const int pieceTop = top + line.ascent - font.GetAscent();
        if (!piece.newline && !piece.text.empty() && !piece.tab)
        {
          // Neighbouring pieces mostly share a colour: its nearest entry is
          // looked for once.
          if (!haveIndex || piece.colour != indexColour)
          {
            index = NearestIndex(display.Get(), piece.colour);
            indexColour = piece.colour;
            haveIndex = true;
          }
          // Margins and groups never move a piece outside the caller's rectangle.
          const RECT pieceRect{std::max(x, rect.left), pieceTop, std::min(right, rect.right), rect.bottom};
          font.DrawText(result, pixels, pitch, pieceRect, 1, wholeLines, index, piece.text.c_str());
        }
        // Tabs draw nothing, but their width still moves the pieces after them.
        x += piece.width;
      }
    }
    top += line.height;
    first += line.count;
  }
}
