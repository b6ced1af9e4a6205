#pragma once

class LDifficultyLevel;

// The text identifier of a difficulty level's name, the one the lord menu,
// the load menus and the save popup show; "Unknown" for a level none of the
// four names.
const char* DifficultyTextId(const LDifficultyLevel& level);
