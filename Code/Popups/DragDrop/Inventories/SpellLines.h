#pragma once

#include <string>

class IDisplay;

// What the spell lists draw on a line's own surface beside the spell's
// icon: a formatted text from x 58 to the line's right and bottom.
void DrawSpellLineText(IDisplay* display, const std::string& text);
