#pragma once

#include "Content/Art/FaceRider.h"
#include "Content/Art/MountLooks.h"
#include "Content/Art/PngFiles.h"

#include <string>
#include <vector>

// What is drawn on a portrait to make it one unit's face: the tools of the
// unit's trade in its hands, painted over the face in the shading and dark
// rims of the rank marks, the portrait turned the other way or its greys
// tinted. Turning, tinting and props dress a person; only another head on
// the portrait's body (`head`) makes another person of it.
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
// white-bearded elder drawn young and red-, black- or fair-haired.
enum class EFaceTint
{
  kNone,
  kAuburn, // red-brown
  kRaven,  // black
  kFlaxen  // straw-blond
};

struct SFaceLook
{
  bool mirror = false;
  // Iron chains across the chest: a creature held captive.
  bool chained = false;
  // The picture's whole width in the face, not its head and shoulders: a
  // creature seen whole.
  bool whole = false;
  EFaceTint tint = EFaceTint::kNone;
  std::vector<EFaceProp> props;
  // The portrait (a path below the art root) whose head, hair and beard are
  // set on this portrait's body; empty: the portrait's own.
  std::string head = {};
  // The portrait (a path below the art root) of a rider set in the saddle
  // of this portrait's mount, and where he sits; empty: a mount alone.
  std::string rider = {};
  SSaddle saddle = {};
  // The mount as smoke or bones (MountLooks.h), under its rider.
  SMountLook mount = {};
  // Where the portrait's own hand is, in hundredths of the face's width
  // and height: the props are held there (turned over where the hand is on
  // the other side of the face from where the prop is drawn by default);
  // 0: the prop's own place in the face's lower corner.
  int handX = 0;
  int handY = 0;
};

// Words separated by spaces: "mirror", "chains", "whole", a tint ("auburn", "raven", "flaxen"),
// the props ("tankard", "lyre", "lantern", "chisel", "book", "rune",
// "flame", "purse", "hammer"), "head=" or "rider=" with a portrait's path
// and "saddle=" with the rider's seat (ParseSaddle), the mount's "smoke"
// or "bones=" (ParseMountLook), "hand=x:y" with the
// place of the portrait's hand (each from 1 to 100); false for an unknown
// word.
bool ParseFaceLook(const std::string& text, SFaceLook& look);

// The portrait turned and tinted as the look says.
SRgbaPicture LookedPortrait(const SRgbaPicture& portrait, const SFaceLook& look);

// The bust `head` shows set on the bust `body` (both cut to one face's
// size): its head, hair and beard, matched to the body's head in size and
// place, feathered into the body's neck and shoulders.
SRgbaPicture WithHead(const SRgbaPicture& body, const SRgbaPicture& head);

// Draws the look's props on a finished face.
void DrawFaceProps(SRgbaPicture& face, const SFaceLook& look);
