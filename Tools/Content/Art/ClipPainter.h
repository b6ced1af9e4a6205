#pragma once

#include "Content/Art/PngFiles.h"

#include <map>
#include <string>

struct SClipSpec;

// Draws the frames of our menu clips and videos, a frame at a time, in
// colours that the master palette holds. The kinds:
//   backdrop  race= motif=castle|peaks|forest|gate  a land at dusk under
//             drifting clouds, its lights flickering; loops seamlessly
//   black     plain black
//   reveal    race= motif=  the backdrop's first frame opening from black
//   shutter   dark gilded doors closing over what lies behind (transparent)
//   emblem    race=  the race's shield glowing on a dark ground
//   turn      from= to=  one race's shield turning over into another's
//   portrait  race= look=1..4 [lord= lords=]  a lord's face: the lord's own
//             portrait (lord=, the face named in the lords' picture list
//             lords=) where clipbuild has the art, else a drawn face
//   sign      shape=sword|staff|scroll|skulls count=  a glinting sign
//             (transparent)
//   victory   race=  the shield with rising sparks
//   defeat    race=  the shield darkening and cracking
//   title     race= motif= text=LINE/LINE  the backdrop with large lines
//             fading in and out ("_" is a blank)
//   scroll    file=  the text file's lines rolling up over black; a line
//             with a character the font does not draw is refused
//   chapter   story= items= units= moment=briefing|won|lost text=  a
//             campaign chapter's own scene, read from its map and the item
//             table (Content/Media/ChapterStory.h), its defenders standing
//             as their units' own figures where clipbuild has the art and
//             the unit picture list (units=), with the text over a briefing
// and the capitals' moving layers (flag, smoke, fire, birds: see
// CapitalClipPainter.h), all transparent.
// Races are 0 humans, 1 dwarves, 2 heretics, 3 undead, 4 neutrals. A file
// is taken relative to the list's folder. The kinds of the battle clips
// (Content/Art/BattleClipPainter.h, all transparent) count as clip kinds
// too; they are painted through their own painter.
bool IsClipKind(const std::string& kind);
bool IsTransparentClipKind(const std::string& kind);

// The units' own figures by unit type, which a chapter's defenders show
// where the art gives them.
using UnitFigureBank = std::map<std::string, SRgbaPicture>;

// Frame 0 .. frames - 1; transparent kinds leave holes (alpha 0). Reads the
// scroll kind's file from the folder; false with a reason when it cannot.
// `figure` is the clip's own imported picture, where it has one (a lord's
// portrait).
bool PaintClipFrame(const SClipSpec& clip, int frame, const std::string& folder, SRgbaPicture& picture,
                    std::string& reason, const UnitFigureBank* unitFigures = nullptr,
                    const SRgbaPicture* figure = nullptr);
