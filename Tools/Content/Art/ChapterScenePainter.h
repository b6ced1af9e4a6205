#pragma once

#include "Content/Art/ChapterScene.h"
#include "Content/Art/PngFiles.h"

// Draws a frame of a chapter's clip from its scene (Content/Art/ChapterScene.h):
//   briefing  the place at dusk, seen whole: the goal on its ground under the
//             foe's sky, its defenders before it, the ruin's prize shining
//             over it and the lord's banner at the edge
//   won       close on the goal at dawn: the lord's banner rising over it and
//             the prize (or the goal's own light) in front, sparks rising
//   lost      close on the goal at night: the goal burning, its defenders
//             standing over the lord's fallen banner
// The skirmishes' scene (EChapterGoal::kField) has no lord of its own: its
// briefing shows the four races' banners round the cairn, its victory a
// crown rising over it, its defeat the banners falling.
// `progress` runs from 0 at the first frame to 1 at the last, `phase` around
// the clip's loop. The picture is opaque and keeps its size.
void PaintChapterScene(SRgbaPicture& picture, const SChapterScene& scene, EChapterMoment moment,
                       double progress, double phase);

// The scene of the skirmishes, which tell no story: any lord against any,
// on open land under an evening sky, no foe's colour and no defenders.
SChapterScene SkirmishScene();
