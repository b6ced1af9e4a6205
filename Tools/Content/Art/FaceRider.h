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
// drawn behind the mount so that its back and neck hide where his body is
// cut. The picture grows upwards where the rider rises above the mount.
SRgbaPicture WithRider(const SRgbaPicture& mount, const SRgbaPicture& rider, const SSaddle& saddle);
