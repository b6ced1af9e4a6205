#pragma once

#include <cstdint>

// The general 8-bit blitter of the video library: rectangle copy, copy that
// leaves out one index, and fill. Pitches are bytes per row; coordinates and
// sizes are taken as given (the callers clip). A handle is opened once for
// the program and closed at exit.
struct SSmackBlit;
using HSMACKBLIT = SSmackBlit*;

// Null when the flags ask for nothing this blitter can do (bit 0, 8-bit
// surfaces, must be set).
HSMACKBLIT SmackBlitOpen(uint32_t flags);
void SmackBlitClose(HSMACKBLIT blit);

void SmackBlit(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t destX, uint32_t destY,
               const void* source, uint32_t sourcePitch, uint32_t sourceX, uint32_t sourceY, uint32_t width,
               uint32_t height);
// Source bytes equal to the transparent index are left out.
void SmackBlitTrans(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t destX, uint32_t destY,
                    const void* source, uint32_t sourcePitch, uint32_t sourceX, uint32_t sourceY,
                    uint32_t width, uint32_t height, uint32_t transparent);
void SmackBlitClear(HSMACKBLIT blit, void* dest, uint32_t destPitch, uint32_t x, uint32_t y, uint32_t width,
                    uint32_t height, int32_t colour);
