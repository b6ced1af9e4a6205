#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

struct SClipSpec;

// Draws the frames of the strategic map's clips (Content/Media/MapClipList.h),
// all transparent, in colours of the master palette. The kinds:
//   walk        still=  facing=  the still figure bobbing on its way, its
//               legs swinging in the facing's direction, a puff of dust at
//               each step; loops
//   walkshadow  still=  facing=  the walk's shadow, laid on the ground
//   boat        race=  facing=  a boat under the race's sail, rocking on
//               ripples, its bow towards the facing; loops
//   boatshadow  race=  facing=  the boat's dark wake
//   death       a warrior falling and fading into dust
//   summondeath a summoned creature unravelling into motes of light
//   battle      two blades crossing with sparks over a cloud of dust
//   noble       a dagger glinting from a hood, with a glimmer of coins
//   crystal     colour=  a crystal of mana (red, orange, yellow, white)
//               glowing on the map; loops
// Walks take the still (the figure of iso.dbi, RGBA, feet on its row
// `kFigureFeet`) they move; the other kinds take none.
bool IsMapClipKind(const std::string& kind);

bool PaintMapClipFrame(const SClipSpec& clip, int frame, const SRgbaPicture& still, SRgbaPicture& picture,
                       std::string& reason);
