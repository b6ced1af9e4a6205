#pragma once

#include "Platform/Os/Rect.h"

#include <string>

class IDisplay;

// The ink of texts that screens draw themselves (list lines, slots, pages):
// the parchment colour the dialog scripts give their texts, so that they
// read on the dark leather of the interface. Escapes inside the text still
// change it.
std::string InInterfaceInk(const char* text);
// Draws the text in that ink into the rectangle of the display, under the
// display's lock, whole lines as the renderer lays them out when asked.
// False when there is no display, no text renderer or no lock.
bool DrawInkText(IDisplay* display, const RECT& box, const char* text, bool wholeLines = false);
