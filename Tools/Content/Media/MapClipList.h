#pragma once

#include "Content/Media/ClipList.h"

#include <string>
#include <vector>

// The clips of the strategic map, named by the image tables and by the map
// animations, as clip specs of their painters (Content/Art/MapClipPainter.h,
// Content/Art/SpellClipPainter.h):
//   "iso.ff"    for every leader of the stack table its walk in the eight
//               facings, "AUN<race><number><facing>", and the walk's shadow
//               "ASH..." (painted from the still "GUN..." of iso.dbi); for
//               every race letter U, H, D, E, N its boat (number 999) and
//               its fallen leader's standard (888) with their shadows; the
//               deaths "AUNN7778" and "AUNN7788" (a summoned creature), and
//               the clash of a battle "ABATTLE" and a noble's deed "ANOBLE";
//               the crystals of the four manas, red "ACRE0008", orange
//               "ACRU0008", yellow "ACRH0008", white "ACRD0008";
//   "spells.ff" for every spell of the spell table its cast ("ANIM") and its
//               effect ("EFFECT"), in the colour of the spell's source.
// Frame counts and sizes are fixed here; the builder paints them and the
// media check holds the containers to them.
struct SMapClipLists
{
  std::vector<SClipSpec> iso;
  std::vector<SClipSpec> spells;
  // The clips the contact sheets show: one facing of each walk and boat
  // without its shadow, every other clip.
  std::vector<std::string> sheet;
};

constexpr int kMapWalkFrames = 8;
constexpr int kMapDeathFrames = 20;
constexpr int kMapClashFrames = 16;
constexpr int kSpellCastFrames = 12;
constexpr int kSpellEffectFrames = 12;
constexpr int kMapFigureWidth = 48;
constexpr int kMapFigureHeight = 64;
constexpr int kMapClashSide = 64;
constexpr int kSpellClipSide = 96;
// As the gold crystal's still.
constexpr int kMapCrystalWidth = 20;
constexpr int kMapCrystalHeight = 26;
constexpr int kMapCrystalFrames = 8;

// From the installation's tables Imgdata/istack.dbf, Imgdata/ispell.dbf and
// Globals/GSpells.dbf; false with the reason when one does not read.
bool ListMapClips(const std::string& root, SMapClipLists& lists, std::string& error);
