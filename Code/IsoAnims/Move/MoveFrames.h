#pragma once

#include "IsoAnims/Move/SMoveFrame.h"
#include "IsoAnims/Move/SMoveSegment.h"

#include <deque>

// Pixels a frame by the speed setting: 3 gives 21, 2 gives 16, any other 11.
int MoveStepPixels(int speed);
// The frames of a piece: every step-th point of the pixel line of each step
// from cell to cell; what a step leaves over after its last frame carries
// into the start of the next step's line.
std::deque<SMoveFrame> BuildMoveFrames(const SMoveSegment& segment, int stepPixels);
