#pragma once

#include "Content/Art/PngFiles.h"

#include <string>
#include <vector>

// What is drawn on a portrait to make it one unit's face where the art shows
// the same person for another unit: the portrait turned the other way, and
// the tools of the unit's trade in its hands, painted over
// the face in the shading and dark rims of the rank marks.
enum class EFaceProp
{
  kTankard, // a brewer's foaming mug
  kLyre,    // a singer's harp
  kLantern, // a guide's lamp, lit
  kChisel,  // a mason's mallet and chisel
  kBook,    // a keeper's open book of lore
  kRune,    // a rune stone glowing in the hand
  kFlame,   // fire held in the palm
  kPurse,   // a trader's purse of coins
  kHammer   // a smith's hammer on the shoulder
};

// The colour the grey and white of a portrait (hair, beard, steel) take: a
// white-bearded elder drawn young and red-haired.
enum class EFaceTint
{
  kNone,
  kAuburn
};

struct SFaceLook
{
  bool mirror = false;
  EFaceTint tint = EFaceTint::kNone;
  std::vector<EFaceProp> props;
};

// Words separated by spaces: "mirror", the tint "auburn" and the props ("tankard", "lyre",
// "lantern", "chisel", "book", "rune", "flame", "purse", "hammer");
// false for an unknown word.
bool ParseFaceLook(const std::string& text, SFaceLook& look);

// The portrait turned and tinted as the look says.
SRgbaPicture LookedPortrait(const SRgbaPicture& portrait, const SFaceLook& look);

// Draws the look's props on a finished face.
void DrawFaceProps(SRgbaPicture& face, const SFaceLook& look);
