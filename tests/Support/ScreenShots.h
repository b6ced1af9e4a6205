#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IDisplay;

// Screenshots of the game's window on a virtual X screen (see
// run-on-xvfb.sh), compared with the picture the display saves.
namespace zvtest
{
// Saves the primary display's picture as shown: an 8-bit BMP with the
// screen's palette, rows top first as the file states.
bool SavePicture(const std::string& path);
// The same with something drawn over the picture first (what the display
// draws over its contents when it presents them, such as the cursor).
bool SavePicture(const std::string& path, const std::function<void(IDisplay*)>& drawOver);
// Dumps the whole X screen with xwd.
bool TakeScreenDump(const std::string& path);
// Compares the X screen dump with the saved picture, scaled by the screen's
// width over the picture's; 0 when every screen pixel shows its picture
// pixel, else 1 with the first differences on stderr.
int CompareScreenDump(const std::string& screenPath, const std::string& picturePath);
// Compares the area of the X screen dump with the saved picture scaled to
// the area's size (as the window scales it, without smoothing: a screen
// pixel may show either picture pixel its place falls between). The
// dump's size is given back. 0 when every pixel of the area agrees, else 1
// with the first differences on stderr.
int CompareScreenArea(const std::string& screenPath, const std::string& picturePath, const RECT& area,
                      int& screenWidth, int& screenHeight);
// The pixels inside the area whose colours differ between two saved
// pictures; -1 when either cannot be read.
long CountAreaDifferences(const std::string& firstPath, const std::string& secondPath, const RECT& within);
// The pixels inside the area of a saved picture whose red, green and blue
// add up to at least `least`: the strokes of a text readable on a dark
// field; -1 when the picture cannot be read.
long CountBrightPixels(const std::string& picturePath, const RECT& within, int least);
// The pixels inside the area of a saved picture whose red, green and blue
// each lie within the tolerance of the colour's; -1 when the picture cannot
// be read.
long CountColourPixels(const std::string& picturePath, const RECT& within, const uint8_t (&rgb)[3],
                       int tolerance);
// The pure-black rectangles of at least that size inside the area of a saved
// picture: a screen's control left without its painter shows as one. Each
// is grown right, then down, from the first black pixel not yet taken.
std::vector<RECT> FindBlackBoxes(const std::string& picturePath, const RECT& within, int minWidth,
                                 int minHeight);
}
