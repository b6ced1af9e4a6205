#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CInterface;
class IDisplay;

// The caret of an edit box: its own model of how the text breaks into lines
// inside the box, the caret's line, column and pixel point, the moves of the
// arrow, Home and End keys (with Ctrl by words and the whole text), and the
// blinking bar. The box's rectangle is read anew at every use. A box too low
// for two lines keeps its text on one line and shows the part of it around
// the caret, scrolled sideways from the first shown character.
class CCaretManagement
{
public:
  explicit CCaretManagement(CInterface* owner);
  virtual ~CCaretManagement() = default;

  void SetFont(const CFontHandle& font);
  void SetColor(std::uint32_t colour) { m_colour = colour; }
  // Cuts the text into words and lines and puts the caret at its end.
  void Layout(const char* text);
  // The navigation keys; true when the key was one of them.
  bool HandleKey(unsigned virtualKey);
  int GetPosition() const;
  void SetPosition(int position);
  POINT GetCaretPoint();
  void ToggleVisible() { m_visible = !m_visible; }
  void Show() { m_visible = true; }
  bool IsVisible() const { return m_visible; }
  void Draw(IDisplay* display, bool focused);
  const std::vector<std::string>& GetLines() const { return m_lines; }
  // Whether the box holds one line only: lower than two lines of its font.
  bool IsSingleLine() const;
  // The first character shown of a one-line box, 0 for the others.
  int GetFirstShown() const { return m_first; }
  // Keeps the part shown over an edit: the next placement scrolls from it.
  void SetFirstShown(int first) { m_first = first; }
  // The part of the text the box shows: a one-line box the characters from
  // the first shown that fit in it, the others the whole text.
  std::string ShownPart(const std::string& text) const;
  // A one-line box shows its text from the start again, the caret kept at
  // its character (the box without the focus shows no caret).
  void ShowFromStart();
  int GetLine() const { return m_line; }
  int GetColumn() const { return m_column; }

  POINT MoveLeft();
  POINT MoveRight();
  POINT MoveWordLeft();
  POINT MoveWordRight();
  POINT MoveLineStart();
  POINT MoveLineEnd();
  POINT MoveTextStart();
  POINT MoveTextEnd();
  POINT MoveUp();
  POINT MoveDown();

private:
  int Width(const std::string& text) const;
  const std::string& CurrentLine() const;
  RECT OwnerRect() const;
  POINT Point() const { return POINT{m_x, m_y}; }
  // Places the caret on the line at the column; a one-line box scrolls to
  // show it.
  void PlaceAt(int line, int column);
  void ScrollTo(int column);
  POINT MoveVertically(int target);

  CInterface* m_owner;
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  std::vector<std::string> m_words;
  std::vector<std::string> m_lines;
  std::int32_t m_line = 0;
  std::int32_t m_column = 0;
  CFontHandle m_font;
  bool m_fontSet = false;
  std::uint32_t m_colour = 0xFFFFFF;
  bool m_visible = true;
  bool m_moveToEnd = true;
  std::int32_t m_first = 0;
};
