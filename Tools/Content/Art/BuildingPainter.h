#pragma once

#include "Content/Art/PngFiles.h"

#include <string>
#include <vector>

// The buildings of a capital that the imported art has no picture for,
// drawn in the look of the race's capital view (ReliefKit's shading: the
// light from the upper left, stone laid in courses, round bodies turning
// from the light, roofs in rows of tiles or slates). Content/Pictures/
// Capitals.csv names one as "drawn:<kind>"; the race gives its stone, roof
// and light:
//   H  limestone under blue slate, warm lit windows;
//   D  grey granite with gilded caps, forge light;
//   E  dark glass with crimson roofs, ember light;
//   U  bone-grey stone under dark slate, a cold green light.
constexpr const char* kDrawnBuildingPrefix = "drawn:";

// The kinds, each a shape of its own:
//   tower     a broad round tower crowned with battlements, a turret
//             under a cone rising from its walk;
//   beacon    a tapering round tower whose lantern at the top shines;
//   belfry    a square tower under a steep pointed roof, lit windows;
//   keep      a square tower crowned with battlements, a turret on its
//             corner;
//   needle    a slender tower braced by fins, ending in a needle spire;
//   rotunda   a round temple of columns on steps under a dome;
//   tribunal  a hall's gabled front with a square tower behind it;
//   gate      a great arch between two pylons, fire in its opening;
//   fountain  a round basin with a column whose bowls spill;
//   throne    a tall-backed throne on a stepped dais between spikes;
//   pit       a walled pit under a gibbet, bones at its rim;
//   crypt     a small house of the dead: columns, a pediment, a dark door,
//             urns at its steps;
//   forge     a low hall with a great chimney, a glowing door, an anvil;
//   bastion   a square bastion under a pyramid cap, a glowing gate and a
//             rune;
//   hall      a pillared hall under a low pediment, light within;
//   graveyard gravestones behind an iron fence with a lych-gate, a dead
//             tree;
//   barracks  a long hall with a row of windows, two doors, shields and a
//             flag;
//   house     a narrow house with a chimney, jars at its door.
// False, naming it, for another kind.
bool PaintDrawnBuilding(char race, const std::string& kind, SRgbaPicture& out, std::string& error);

// Every kind above, by its name.
std::vector<std::string> DrawnBuildingKinds();
