#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

struct SClipSpec;

// The moving layers of the capitals ("capital.ff"), painted over the
// capital's base on the clips' transparent key. The kinds:
//   flag    race=  the race's banner on a pole, waving (loops)
//   smoke   a grey plume rising and drifting from the bottom (loops)
//   fire    tint=ember|witch  flames on an iron brazier (loops)
//   birds   race=  a flock crossing from left to right; the first and last
//           frames are empty, so that the layer shows nothing between runs
//           (the undead's are bats)
// Races are 0 humans, 1 dwarves, 2 heretics, 3 undead, 4 neutrals.
bool IsCapitalClipKind(const std::string& kind);

// Paints the frame over a transparent picture of the clip's size.
void PaintCapitalClipFrame(const SClipSpec& clip, int frame, SRgbaPicture& picture);
