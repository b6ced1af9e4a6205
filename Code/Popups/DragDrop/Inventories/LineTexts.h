#pragma once

#include <string>

class IDisplay;
class ITransImage;

// The margin the lists keep round a line's icon.
inline constexpr int kLineIconMargin = 2;
// Where the spell and unit lists' texts begin beside a line's icon.
inline constexpr int kLineTextLeft = 58;

// A formatted text in the interface's ink on a line's own surface, from x
// left to the surface's right less the margin, top to bottom.
void DrawLineText(IDisplay* display, int left, int rightMargin, const std::string& text);
// What the spell and unit lists draw on a line's own surface beside the
// line's icon: a formatted text from x 58 to the line's right and bottom.
void DrawLineTextBesideIcon(IDisplay* display, const std::string& text);
// A line's icon (owned) whole at the line's left: shrunk, when it is larger,
// to the line's height inside the margin and to the room left of the text
// beside it, and centred in the height; the width it takes, margins
// included (0 without an icon).
int DrawLineIcon(IDisplay* display, ITransImage* icon, int margin = kLineIconMargin);
