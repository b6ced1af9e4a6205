#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

// The hands that hold the props drawn on a face, in the face's own skin.
namespace prophands
{
// The skin of the portrait on the face: the mean of its warm, lit pixels
// (red over green over blue), a weathered tan where it shows none.
SRgb SkinOf(const SRgbaPicture& face);

// A fist closed round a haft or handle at (x, y) that runs at `angle`
// (radians from the vertical), its knuckles towards the viewer; `s` is the
// face's width over 55.
void DrawFist(SRgbaPicture& layer, double x, double y, double angle, double s, const SRgb& skin);

// An open hand under something held up: the palm `width` wide centred
// below (x, y), the fingertips curled up in front.
void DrawPalm(SRgbaPicture& layer, double x, double y, double width, double s, const SRgb& skin);
}
