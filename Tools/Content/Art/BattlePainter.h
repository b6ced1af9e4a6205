#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <vector>

class CMasterPalette;

// The battle pictures ("battle.dbi"): a combat background and its
// foreground for each battlefield (city, ruin, water, boat, the four races'
// lands and neutral lands; the foreground holds the grass and stones drawn
// over the units), and the slot marks of the battle screen (boost levels,
// paralysis, petrification, retreat of small and large units on either
// side, spell and potion marks, the waiting-for-building mark).
void PaintBattlePictures(CMasterPalette& palette, std::vector<SNamedPicture>& out);
