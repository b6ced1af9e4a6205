#pragma once

#include <string>

// Screenshots of the game's window on a virtual X screen (see
// run-on-xvfb.sh), compared with the picture the display saves.
namespace zvtest
{
// Saves the primary display's picture as shown: an 8-bit BMP with the
// screen's palette, rows top first as the file states.
bool SavePicture(const std::string& path);
// Dumps the whole X screen with xwd.
bool TakeScreenDump(const std::string& path);
// Compares the X screen dump with the saved picture, scaled by the screen's
// width over the picture's; 0 when every screen pixel shows its picture
// pixel, else 1 with the first differences on stderr.
int CompareScreenDump(const std::string& screenPath, const std::string& picturePath);
}
