#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

struct SClipSpec;

// Draws the frames of the spells' map clips (Content/Media/MapClipList.h),
// transparent, in the colour of the spell's source (source=fire, frost,
// storm, death, earth, life or mind). The kinds:
//   spellcast    category=  motes of the source's colour spiralling down onto
//                the cell and gathering into a flash at its middle frame
//   spelleffect  category=  what the spell does there, by its category:
//                1 an attack's strike by its source (a burst of flame,
//                shards of ice, a bolt of lightning, a skull of smoke,
//                rocks breaking up, rings of the mind, a blaze of light);
//                2 a curse's smoke; 3 healing light rising; 4 rays of
//                strength; 5 a summoning circle; 6 a bank of mist; 7 the
//                mist torn away; 8 a whirl of wind; 9 a shimmer fading out
bool IsSpellClipKind(const std::string& kind);

bool PaintSpellClipFrame(const SClipSpec& clip, int frame, SRgbaPicture& picture, std::string& reason);
