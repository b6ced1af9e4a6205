#pragma once

class LRaceCategory;

// The race's name in the loaded game data; null when the data is not loaded
// or holds no such race.
const char* LoadedRaceName(const LRaceCategory& race);
