#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Platform/Os/Rect.h"

#include <string>

// The game's text boxes as the tools measure them: the interface's six
// fonts laid out by the game's own formatted-text renderer.
class CTextFit
{
public:
  // Loads the fonts of the interface folder; false with the reason when one
  // does not load.
  bool Load(const std::string& folder, std::string& error);
  // Whether the text, as a text box of the rectangle shows it, is seen
  // whole: no word cut, no line below the box.
  bool Fits(const RECT& rect, const std::string& text) const;
  // Whether the tooltip shows the text whole: the tooltip cuts a text too
  // wide for it with "...".
  bool FitsToolTip(const std::string& text) const;
  // The width of the text on one line of the normal font, the dialogs' and
  // their edit boxes'.
  int Width(const std::string& text) const;
  // The height of a row of a text list in the dialogs' normal font; 0
  // before the fonts are loaded.
  int TextRowHeight() const;

private:
  // The tooltips' font.
  CFontHandle m_normal;
};
