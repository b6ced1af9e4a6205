#pragma once

#include <string>

class IDisplay;

// A formatted text in the interface's ink on a line's own surface, from x
// left to the surface's right less the margin, top to bottom.
void DrawLineText(IDisplay* display, int left, int rightMargin, const std::string& text);
// What the spell and unit lists draw on a line's own surface beside the
// line's icon: a formatted text from x 58 to the line's right and bottom.
void DrawLineTextBesideIcon(IDisplay* display, const std::string& text);
