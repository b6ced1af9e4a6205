#pragma once

#include <string>

class IDisplay;

// What the spell and unit lists draw on a line's own surface beside the
// line's icon: a formatted text from x 58 to the line's right and bottom.
void DrawLineTextBesideIcon(IDisplay* display, const std::string& text);
