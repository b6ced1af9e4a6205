#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

#include <cstdint>

// Operations on RGBA pictures that the art build applies to imported and
// drawn pictures before they are mapped to the palette.

SRgbaPicture MakePicture(int width, int height);

// The part of the picture inside the rectangle (clipped to the picture).
SRgbaPicture CropPicture(const SRgbaPicture& picture, int x, int y, int width, int height);
// The smallest rectangle holding every pixel with alpha of 128 or more; an
// empty picture when there is none.
SRgbaPicture TrimPicture(const SRgbaPicture& picture);
// Resized to width x height: an area average when shrinking (colours
// weighted by alpha), nearest pixel when growing.
SRgbaPicture ScalePicture(const SRgbaPicture& picture, int width, int height);
// Scaled to fit inside width x height keeping its proportions, then placed
// on a transparent picture of that size, centred across and standing on the
// bottom row.
SRgbaPicture FitPicture(const SRgbaPicture& picture, int width, int height);
SRgbaPicture MirrorPicture(const SRgbaPicture& picture);
// Draws `top` over `base` at (x, y), alpha of 128 or more covering.
void OverlayPicture(SRgbaPicture& base, const SRgbaPicture& top, int x, int y);

// The recolourings of the unit list:
//   team:  the magenta team-colour pixels of the imported figures take the
//          race colour at their brightness;
//   fire:  every colour moves towards the ember ramp (fire creatures);
//   ash:   colours lose most of their saturation and turn to red-brown
//          (the heretics' cultists and demons);
//   pale:  colours turn cold and pale (spirits of the undead);
//   amber: colours turn to the brown and gold of a forge's glow (the
//          dwarves' stone and hearth crafts, in their own gold).
enum class ERecolour
{
  kNone,
  kFire,
  kAsh,
  kPale,
  kAmber,
  // Weathered stone: a statue.
  kStone
};
bool ParseRecolour(const std::string& text, ERecolour& recolour);
void RecolourTeam(SRgbaPicture& picture, const SRgb& colour);
void Recolour(SRgbaPicture& picture, ERecolour recolour);

// The shadow twin of a figure whose feet stand on row `feet`: its silhouette
// squashed to a third of its height, slanted to the right and laid at its
// feet, in one dark colour.
SRgbaPicture ShadowOf(const SRgbaPicture& figure, int feet, const SRgb& dark);

inline uint8_t* PixelAt(SRgbaPicture& picture, int x, int y)
{
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}
inline const uint8_t* PixelAt(const SRgbaPicture& picture, int x, int y)
{
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}
void PutPixel(SRgbaPicture& picture, int x, int y, const SRgb& colour);
