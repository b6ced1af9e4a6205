#pragma once

#include "Engine/Images/ITransImage.h"

// Draw of every transparent image: lock the display and draw with
// DrawToBits, passing the display's pitch and height; nothing when the lock
// fails.
void DrawTransImage(ITransImage& image, IDisplay* display, POINT position, const RECT* clip);
