#include "Interface/Controls/CCaretManagement.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Interface/CInterface.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"

#include <algorithm>

namespace
{
// ASCII classification only: bytes 0x80-0xFF are in no class.
bool IsWordCharacter(char c)
{
  const unsigned char u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F;
}

bool IsBlank(char c)
{
  const unsigned char u = static_cast<unsigned char>(c);
  return u == ' ' || (u >= 0x09 && u <= 0x0D);
}

const std::string kNoLine;
}

CCaretManagement::CCaretManagement(CInterface* owner) : m_owner(owner) {}

void CCaretManagement::SetFont(const CFontHandle& font)
{
  m_font = font;
  m_fontSet = true;
}

int CCaretManagement::Width(const std::string& text) const
{
  if (!m_font.IsValid())
    return 0;
  SIZE size;
  m_font.MeasureString(size, text.c_str(), static_cast<int>(text.size()));
  return size.cx;
}

const std::string& CCaretManagement::CurrentLine() const
{
  if (m_line < 0 || m_line >= static_cast<int>(m_lines.size()))
    return kNoLine;
  return m_lines[static_cast<std::size_t>(m_line)];
}

RECT CCaretManagement::OwnerRect() const
{
  return m_owner ? m_owner->GetRect() : RECT{};
}

void CCaretManagement::Layout(const char* text)
{
  if (!m_fontSet)
    return;
  m_words.clear();
  m_lines.clear();
  MoveTextStart();
  const std::string all = text ? text : "";
  if (all.empty())
    return;
  for (std::size_t start = 0; start < all.size();)
  {
    const std::size_t space = all.find(' ', start);
    const std::size_t end = space == std::string::npos ? all.size() : space + 1;
    m_words.push_back(all.substr(start, end - start));
    start = end;
  }
  if (IsSingleLine())
  {
    m_lines.push_back(all);
    MoveTextEnd();
    return;
  }
  const RECT rect = OwnerRect();
  const int width = rect.right - rect.left;
  std::string line;
  std::string carry;
  int sum = 0;
  for (std::size_t w = 0; w < m_words.size(); ++w)
  {
    const std::string& word = m_words[w];
    sum += Width(word);
    if (!carry.empty())
    {
      sum += Width(carry);
      carry.clear();
    }
    if (sum < width)
    {
      line += word;
      continue;
    }
    if (!line.empty())
    {
      m_lines.push_back(line);
      line.clear();
      carry.clear();
      sum = 0;
      --w; // the same word again
      continue;
    }
    // A word wider than the box is broken by characters; a box narrower
    // than one character puts each character alone on its line.
    std::string rest = word;
    std::string piece;
    for (std::size_t i = 0; i < rest.size();)
    {
      piece += rest[i];
      carry += rest[i];
      if (Width(piece) >= width)
      {
        const std::size_t take = std::max<std::size_t>(piece.size() - 1, 1);
        m_lines.push_back(rest.substr(0, take));
        rest.erase(0, take);
        piece.clear();
        carry.clear();
        i = 0;
        continue;
      }
      ++i;
    }
    line = carry;
    sum = 0;
  }
  m_lines.push_back(line);
  MoveTextEnd();
}

bool CCaretManagement::HandleKey(unsigned virtualKey)
{
  const bool control = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
  switch (virtualKey)
  {
  case VK_END:
    control ? MoveTextEnd() : MoveLineEnd();
    break;
  case VK_HOME:
    control ? MoveTextStart() : MoveLineStart();
    break;
  case VK_LEFT:
    control ? MoveWordLeft() : MoveLeft();
    break;
  case VK_UP:
    MoveUp();
    break;
  case VK_RIGHT:
    control ? MoveWordRight() : MoveRight();
    break;
  case VK_DOWN:
    MoveDown();
    break;
  default:
    return false;
  }
  m_visible = true;
  return true;
}

int CCaretManagement::GetPosition() const
{
  int position = 0;
  for (int i = 0; i < m_line && i < static_cast<int>(m_lines.size()); ++i)
    position += static_cast<int>(m_lines[static_cast<std::size_t>(i)].size());
  return position + m_column;
}

void CCaretManagement::PlaceAt(int line, int column)
{
  const RECT rect = OwnerRect();
  m_line = line;
  m_column = column;
  const int shown = std::max(column, 0);
  if (IsSingleLine())
    ScrollTo(shown);
  const int from = std::min(m_first, shown);
  m_x = rect.left +
        Width(CurrentLine().substr(static_cast<std::size_t>(from), static_cast<std::size_t>(shown - from)));
  m_y = rect.top + (line + 1) * m_font.GetLineHeight();
}

bool CCaretManagement::IsSingleLine() const
{
  const RECT rect = OwnerRect();
  return m_fontSet && m_font.IsValid() && rect.bottom - rect.top < 2 * m_font.GetLineHeight();
}

// The caret's character comes into sight, and no room is left empty at the
// end while characters before the first shown are hidden.
void CCaretManagement::ScrollTo(int column)
{
  const std::string& line = CurrentLine();
  const RECT rect = OwnerRect();
  const int width = rect.right - rect.left;
  column = std::min(column, static_cast<int>(line.size()));
  m_first = std::clamp(m_first, 0, std::max(column, 0));
  while (m_first < column && Width(line.substr(static_cast<std::size_t>(m_first),
                                               static_cast<std::size_t>(column - m_first))) >= width)
    ++m_first;
  while (m_first > 0 && Width(line.substr(static_cast<std::size_t>(m_first - 1))) < width)
    --m_first;
}

std::string CCaretManagement::ShownPart(const std::string& text) const
{
  if (!IsSingleLine())
    return text;
  const RECT rect = OwnerRect();
  const int width = rect.right - rect.left;
  const std::size_t from = std::min(static_cast<std::size_t>(m_first), text.size());
  std::size_t count = 0;
  while (from + count < text.size() && Width(text.substr(from, count + 1)) < width)
    ++count;
  return text.substr(from, count);
}

void CCaretManagement::ShowFromStart()
{
  m_first = 0;
  if (IsSingleLine())
    m_x = OwnerRect().left + Width(CurrentLine().substr(0, static_cast<std::size_t>(std::max(m_column, 0))));
}

void CCaretManagement::SetPosition(int position)
{
  if (!m_fontSet || !m_font.IsValid())
    return;
  int before = 0;
  for (std::size_t i = 0; i < m_lines.size(); ++i)
  {
    const int length = static_cast<int>(m_lines[i].size());
    if (before + length >= position)
    {
      PlaceAt(static_cast<int>(i), std::max(position - before, 0));
      return;
    }
    before += length;
  }
  if (m_lines.empty())
  {
    MoveTextEnd();
    return;
  }
  const int last = static_cast<int>(m_lines.size()) - 1;
  PlaceAt(last, static_cast<int>(m_lines.back().size()));
}

POINT CCaretManagement::GetCaretPoint()
{
  const RECT rect = OwnerRect();
  if (m_fontSet && m_font.IsValid() && m_y == rect.top)
    m_y = rect.top + m_font.GetLineHeight();
  return Point();
}

POINT CCaretManagement::MoveLineStart()
{
  if (m_font.IsValid())
    PlaceAt(m_line, 0);
  return Point();
}

POINT CCaretManagement::MoveLineEnd()
{
  if (m_font.IsValid())
    PlaceAt(m_line, static_cast<int>(CurrentLine().size()));
  return Point();
}

POINT CCaretManagement::MoveTextStart()
{
  const RECT rect = OwnerRect();
  m_line = 0;
  m_column = 0;
  m_first = 0;
  m_x = rect.left;
  m_y = rect.top;
  return Point();
}

POINT CCaretManagement::MoveTextEnd()
{
  if (!m_font.IsValid())
    return Point();
  const int count = static_cast<int>(m_lines.size());
  m_line = std::max(count - 1, 0);
  PlaceAt(m_line, static_cast<int>(CurrentLine().size()));
  return Point();
}

POINT CCaretManagement::MoveLeft()
{
  if (!m_font.IsValid())
    return Point();
  if (m_column <= 0)
  {
    if (m_line == 0)
      return MoveLineStart();
    --m_line;
    return MoveLineEnd();
  }
  if (m_column == 1)
    return MoveLineStart();
  PlaceAt(m_line, m_column - 1);
  return Point();
}

POINT CCaretManagement::MoveRight()
{
  if (!m_font.IsValid())
    return Point();
  const int length = static_cast<int>(CurrentLine().size());
  if (m_column >= length)
  {
    if (m_line + 1 < static_cast<int>(m_lines.size()))
    {
      ++m_line;
      return MoveLineStart();
    }
    return MoveLineEnd();
  }
  if (m_column == length - 1)
    return MoveLineEnd();
  PlaceAt(m_line, m_column + 1);
  return Point();
}

POINT CCaretManagement::MoveWordLeft()
{
  if (!m_font.IsValid())
    return Point();
  const std::string& line = CurrentLine();
  for (int k = std::min(m_column, static_cast<int>(line.size())) - 1; k >= 1; --k)
  {
    if (IsWordCharacter(line[static_cast<std::size_t>(k)]) && IsBlank(line[static_cast<std::size_t>(k - 1)]))
    {
      PlaceAt(m_line, k);
      return Point();
    }
  }
  if (m_line == 0)
    return MoveTextStart();
  if (m_column > 0)
    return MoveLineStart();
  MoveUp();
  MoveLineEnd();
  return MoveWordLeft();
}

POINT CCaretManagement::MoveWordRight()
{
  if (!m_font.IsValid())
    return Point();
  const std::string& line = CurrentLine();
  const int length = static_cast<int>(line.size());
  for (int i = std::max(m_column, 0); i + 1 < length; ++i)
  {
    if (IsWordCharacter(line[static_cast<std::size_t>(i)]) && IsBlank(line[static_cast<std::size_t>(i + 1)]))
    {
      PlaceAt(m_line, i + 1);
      return Point();
    }
  }
  if (m_line + 1 >= static_cast<int>(m_lines.size()))
    return MoveTextEnd();
  MoveDown();
  return MoveLineStart();
}

POINT CCaretManagement::MoveVertically(int target)
{
  // A one-line box has no line above or below.
  if (!m_font.IsValid() || m_lines.empty() || IsSingleLine())
    return Point();
  const RECT rect = OwnerRect();
  target = std::clamp(target, 0, static_cast<int>(m_lines.size()) - 1);
  const std::string& to = m_lines[static_cast<std::size_t>(target)];
  const int before = Width(CurrentLine().substr(0, static_cast<std::size_t>(std::max(m_column, 0))));
  const int caretX = m_x;
  m_line = target;
  m_y = rect.top + (target + 1) * m_font.GetLineHeight();
  if (Width(to) < before && static_cast<int>(to.size()) < m_column)
  {
    m_column = static_cast<int>(to.size());
    m_x = rect.left + Width(to);
    return Point();
  }
  for (int i = 0; i <= static_cast<int>(to.size()); ++i)
  {
    const int x = rect.left + Width(to.substr(0, static_cast<std::size_t>(i)));
    if (x >= caretX - 2)
    {
      m_column = i;
      m_x = x;
      return Point();
    }
  }
  return MoveLineEnd();
}

POINT CCaretManagement::MoveUp()
{
  return MoveVertically(m_line - 1);
}

POINT CCaretManagement::MoveDown()
{
  return MoveVertically(m_line + 1);
}

void CCaretManagement::Draw(IDisplay* display, bool focused)
{
  if (focused && m_moveToEnd)
  {
    MoveTextEnd();
    m_moveToEnd = false;
  }
  if (!m_visible || !display || !m_font.IsValid())
    return;
  const POINT point = GetCaretPoint();
  const RECT rect = OwnerRect();
  const int height = m_font.GetLineHeight();
  RECT bar{point.x, point.y - height + 1, point.x + 2, point.y};
  if (bar.left > rect.right || bar.top > rect.bottom)
    return;
  bar.right = std::min(bar.right, rect.right);
  bar.bottom = std::min(bar.bottom, rect.bottom);
  RECT clipped;
  if (!ClipToDisplay(clipped, display, bar))
    return;
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  FillSurfaceRect(lock.GetPixels(), display->GetPitch(), clipped.left, clipped.top,
                  clipped.right - clipped.left, clipped.bottom - clipped.top, NearestScreenIndex(m_colour));
}
