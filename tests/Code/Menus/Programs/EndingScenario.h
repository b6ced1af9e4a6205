#pragma once

#include <string>

// A scenario that a network game can end on its first move: the two-lord
// sample with both lords' stacks out of their capitals beside one empty
// village that nobody holds, and the scenario's objective the taking of
// that village. Whichever race the host plays, its stack takes the village
// at once and wins.
namespace zvmenus
{
// The scenario's name in the menus' list (after every sample's name).
extern const char* const kEndingScenarioName;

// Built from the sample description in the folder through the content
// tools' scenario builder (the game data must be loaded) and exported into
// the exports folder; false with the reason in *error.
bool WriteEndingScenario(const std::string& sampleFolder, const std::string& exports, std::string* error);
// The village to take, as the game's identifier text.
std::string EndingVillageId();
}
