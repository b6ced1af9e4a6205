#pragma once

#include "Platform/Com/IUnknown.h"
#include "Platform/Os/Rect.h"

#include <cstdint>

// The rectangle operations that all drawing code uses. Pixels, pitches and
// coordinates are taken as given: nothing is clipped unless stated. Copies,
// transparent copies and fills go through the shared blitter, which the
// program opens at start and closes at exit; without it they answer E_FAIL
// and change nothing.

inline int32_t RoundUpTo4(int32_t value)
{
  return (value + 3) & ~3;
}

// The shared blitter; true when it is open.
bool OpenSharedBlitter();
void CloseSharedBlitter();

HRESULT BlitSurface(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                    int sourcePitch, int sourceX, int sourceY, int width, int height);
// Source pixels equal to the transparent index are left out.
HRESULT BlitSurfaceTrans(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                         int sourcePitch, int sourceX, int sourceY, int width, int height,
                         int8_t transparent);
HRESULT FillSurfaceRect(uint8_t* dest, int destPitch, int x, int y, int width, int height, uint8_t colour);
// Copies writing table[source pixel], in plain code; answers 0.
HRESULT BlitRemapped(uint8_t* dest, int destPitch, int destX, int destY, const uint8_t* source,
                     int sourcePitch, int sourceX, int sourceY, int width, int height, const uint8_t* table);
// Clips a copy to the rectangle, moving the source with the destination;
// true when something is left.
bool ClipBlitRect(int& sourceX, int& sourceY, int& destX, int& destY, int& width, int& height,
                  const RECT& clip);
// The same, clipped to the surface {0, 0, surfaceWidth, surfaceHeight} as
// well: a clip rectangle larger than the surface writes nothing outside it.
bool ClipBlitToSurface(int& sourceX, int& sourceY, int& destX, int& destY, int& width, int& height,
                       const RECT& clip, int surfaceWidth, int surfaceHeight);
// Replaces each pixel of the rectangle (right and bottom exclusive) by
// table[pixel].
void RemapRect(uint8_t* pixels, const RECT& rect, int pitch, const uint8_t* table);
