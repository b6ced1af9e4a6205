#pragma once

#include "Content/Art/PngFiles.h"

#include <string>
#include <vector>

// How alike two pictures look, whatever their names: each is trimmed to
// its drawn pixels (alpha of 128 or more; a picture drawn on a plain square
// ground, as the art's item icons are, to the pixels that stand out from
// it) and fitted into one square, then their outlines (the drawn pixels)
// and their pixels (the brightness of each drawn pixel against its
// picture's mean, so that a recolour or a tint changes nothing, and where
// colours count, its colour) are compared, the second picture also turned
// the other way.
enum class ELikenessColours
{
  // A person recoloured is still that person.
  kIgnored,
  // Potions of one bottle in two colours are two potions.
  kCount
};
struct SLikeness
{
  // The outlines' overlap: the pixels both draw over those either draws.
  double outline = 0;
  // The pixels both draw with one brightness over those either draws.
  double pixels = 0;
};

SLikeness LikenessOf(const SRgbaPicture& first, const SRgbaPicture& second,
                     ELikenessColours colours = ELikenessColours::kIgnored);

// Whether two pictures show one thing: one outline and most of its pixels
// alike (more of them where colours count).
bool LooksAlike(const SLikeness& likeness, ELikenessColours colours = ELikenessColours::kIgnored);

// "outline 97 %, pixels 88 %", for the messages that name a likeness.
std::string DescribeLikeness(const SLikeness& likeness);

// One picture of a set, named for the messages.
struct SNamedLayer
{
  std::string name;
  SRgbaPicture picture;
};

// Every picture of `candidates` that looks like one of `others`, as
// "<candidate> looks like <other> (outline .., pixels ..)"; with `within`,
// the candidates are also compared among themselves.
std::vector<std::string> FindLookalikes(const std::vector<SNamedLayer>& candidates,
                                        const std::vector<SNamedLayer>& others, bool within = false,
                                        ELikenessColours colours = ELikenessColours::kIgnored);
