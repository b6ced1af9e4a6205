#pragma once

#include "Platform/Os/WinTypes.h"

// A modal message box (text and caption in UTF-8) with the buttons,
// icon and default button of the type; answers the button chosen (IDOK...).
// Without a display (no video, or SDL's dummy or offscreen driver) the text
// goes to the platform log and the default button is the answer.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
