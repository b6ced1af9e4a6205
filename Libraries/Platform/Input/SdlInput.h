#pragma once

#include "Platform/Os/WinTypes.h"

union SDL_Event;

// Turns one SDL event into the window messages of the target window, posted
// in the order the user acted. Key presses become WM_KEYDOWN / WM_KEYUP with
// virtual-key codes (F10 and keys held with Alt arrive as WM_SYSKEYDOWN /
// WM_SYSKEYUP); the mouse gives WM_MOUSEMOVE and the button messages with the
// point of the 640x480 picture; typed text becomes WM_UNICHAR, one Unicode character in wParam;
// closing the window gives WM_CLOSE; minimising and restoring give WM_SIZE and
// WM_ACTIVATEAPP; exposing gives a paint request.
void TranslateSdlEvent(const SDL_Event& event, HWND target);

// The virtual key of an SDL key code; 0 for keys the game does not know.
unsigned VirtualKeyFromSdl(int sdlKeycode);

// The system's own mouse pointer over the window; the game draws its own.
// Nothing before the window's video starts.
void ShowSystemCursor(bool show);
bool IsSystemCursorShown();

// The last cursor position seen on the picture, in its coordinates.
POINT GetCursorPos();
// The high bit (0x8000) is set when the key or mouse button is down now.
short GetAsyncKeyState(unsigned virtualKey);
// SM_CXSCREEN / SM_CYSCREEN: the game's picture (640 x 480); SM_SWAPBUTTON: 0.
int GetSystemMetrics(int index);
