#pragma once

#include "Content/Media/SmackEncoder.h"

namespace smackclips
{
// A clip of the given size made in code: a gradient background, a square
// moving across it, a flat and a two-coloured band, one frame repeating its
// predecessor; two palettes (frames from 1 on use the second); with sound,
// a 22,050 Hz stereo ramp.
SSmackSource MakeClip(uint32_t width, uint32_t height, uint32_t frames, bool sound);
}
