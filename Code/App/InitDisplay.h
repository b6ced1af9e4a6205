#pragma once

#include "Platform/Os/WinTypes.h"

// Opens the shared blitter and makes the primary display once for the main
// window. With directDraw the
// page-flipping display over a display state of 640 x 480 (windowed when
// asked); when that state has no surfaces to draw on, and without
// directDraw, the device-independent display with the system palette.
// True when a primary display exists afterwards; the first idle pass shows
// it.
bool InitDisplay(HWND window, bool directDraw, bool inWindow);
