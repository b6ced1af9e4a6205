#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

class IDisplay;

// Small helpers that the controls share.

// The primary display's palette index nearest to a colour 0xBBGGRR; 0
// without a primary display.
std::uint8_t NearestScreenIndex(std::uint32_t colour);
// The bronze line just inside the rectangle: it shows a control without a
// plate of its own (a field typed into, a picture that turns when clicked)
// as something the player may use.
void DrawControlFrame(IDisplay* display, const RECT& rect);
// The shell's time of the current loop pass; 0 without a shell.
std::uint32_t ShellTime();
// The part of the rectangle inside the display; false when nothing is.
bool ClipToDisplay(RECT& result, IDisplay* display, const RECT& rect);
