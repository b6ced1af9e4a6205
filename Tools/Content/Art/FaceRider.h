#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

// Where a rider sits on a mount's portrait: the middle of the seat in
// hundredths of the mount picture's width and height, and the rider's whole
// height (his portrait trimmed, head to foot) in hundredths of the mount
// picture's height.
struct SSaddle
{
  int x = 40;
  int y = 40;
  int height = 60;
};

// "<x>:<y>:<height>", each from 1 to 100; false for anything else.
bool ParseSaddle(const std::string& text, SSaddle& saddle);

// The rider's portrait from the head to the waist set in the mount's
// saddle: scaled to the saddle's height, his head's column over the seat,
// in front of the mount's back with his lowest rows fading into it, and
// behind its neck and head on the side it faces (where the upper half of
// the mount's picture lies). The picture grows upwards and sideways where
// the rider reaches past the mount, so that he is never cut.
SRgbaPicture WithRider(const SRgbaPicture& mount, const SRgbaPicture& rider, const SSaddle& saddle);
