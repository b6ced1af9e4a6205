#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

struct SClipSpec;

// Draws the frames of the battle clips ("battle.ff"), all transparent around
// what they show. Clips of the side "D" are their "A" twin mirrored: an "A"
// clip belongs to the attacking side, on the left, facing right. The kinds:
//   strike  large= race= art= [recolour=] side= source= class= reach=
//           the unit's own figure (the builder hands it over) at rest on
//           the first and last frames; in between it lunges with a weapon
//           flash (reach 3, the unit beside it), looses a bolt (reach 2,
//           any unit) or raises a glow that bursts (reach 1, a whole side),
//           peaking on the ninth frame
//   spell   side= source= class= reach=  over the side struck: a wave of the
//           attack's colour sweeping across it for a whole side, a few
//           streaks crossing it for one unit
//   impact  side= source= class=  on one unit struck: the attack's own
//           shape (slash, flames, splash, rocks, lightning, wisps, rings,
//           sparkles) arriving on the ninth frame, with a red flash when
//           it wounds
//   grave   dust where a unit fell, settling into a mound with a cross
//   upgrade golden light rising
//   ring    tone=select|heal  a pulsing frame around the clip's edge
//   mark    corners closing in on the clip's edge
//   button  sign=flag|wait|back  a button's edge lighting up with its sign
//   chains  step=bind|hold|break  chains closing, holding, breaking off
//   stone   step=bind|hold|break  stone creeping up, its crust, bursting
// Sources are the attack sources 1 weapon, 2 mind, 3 life, 4 death, 5 fire,
// 6 water, 7 air, 8 earth; classes 3 damage and 4 drain wound, 5 heals.
bool IsBattleClipKind(const std::string& kind);
// The kinds that show the unit's own figure.
bool IsFigureClipKind(const std::string& kind);

// Frame 0 .. frames - 1 of a battle clip. The figure kinds need the unit's
// figure (trimmed, looking right); false with a reason without it.
bool PaintBattleClipFrame(const SClipSpec& clip, int frame, const SRgbaPicture* figure, SRgbaPicture& picture,
                          std::string& reason);
