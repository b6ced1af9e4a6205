#pragma once

#include <string>
#include <vector>

class CKelmoraScenarioMap;

// Whether a chapter's story names what its map holds: the war band to
// destroy is led by a lord whose race the briefing names; the village to
// occupy is named by the briefing and the hint in each language; the ruin
// to loot is named by the hint, and its loot by the briefing or the victory
// text; a briefing that calls its reader by name calls the player's own
// lord. One finding per fault; needs the game data loaded.
std::vector<std::string> FindStoryFaults(const CKelmoraScenarioMap& map);
