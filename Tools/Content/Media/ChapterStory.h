#pragma once

#include "Content/Art/ChapterScene.h"

#include <string>

// The scene of a chapter's clips as its map tells the story
// (docs/content-format.md): the lord's and the foe's races from the header,
// the ground from the terrain rows (water, mountains or forest where they
// cover a good share of the map, open land where none does, mixed where two
// do), the goal from the mission (a village, a ruin or a war band; the
// foe's capital when the mission names none), the goal's defenders from its
// units (the foe's stack inside too, for a capital) and the prize from the
// category of the item the ruin keeps, as the item table (GItem.csv) gives
// it. False with the reason when a file cannot be read or the map has no
// foe.
bool ReadChapterScene(const std::string& storyPath, const std::string& itemsPath, SChapterScene& scene,
                      std::string& error);
