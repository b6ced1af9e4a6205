#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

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
//   tower     a round tower under a tall cone, a banner on its tip;
//   beacon    a round tower whose lantern at the top shines;
//   belfry    a square tower under a steep pointed roof, lit windows;
//   keep      a square tower crowned with battlements and a turret;
//   needle    a slender tower ending in a needle spire;
//   cathedral a nave's gabled front with a rose window between two
//             spired towers;
//   abbey     a long hall under a pitched roof, its bell tower at one end;
//   rotunda   a round temple of columns under a dome;
//   tribunal  a hall's tall gabled front with a square tower beside it;
//   gate      a great arch between two pylons, light in its opening;
//   fountain  a round basin with a column whose bowls spill;
//   throne    a tall-backed throne on a stepped dais between spikes;
//   pit       a walled pit with a crane over it, bones at its rim;
//   crypt     a small house of the dead: columns, a pediment, a dark door;
//   forge     a low hall with a great chimney and a glowing door;
//   bastion   a square bastion under a pyramid cap, a gate in its foot.
// False, naming it, for another kind.
bool PaintDrawnBuilding(char race, const std::string& kind, SRgbaPicture& out, std::string& error);
