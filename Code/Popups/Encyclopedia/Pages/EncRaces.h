#pragma once

class LRaceCategory;
class LTerrainCategory;

// The race whose ground the terrain is; null for neutral ground.
const LRaceCategory* EncTerrainRace(const LTerrainCategory& terrain);
// The race's name in the game data; null when it is not loaded.
const char* EncRaceName(const LRaceCategory& race);
