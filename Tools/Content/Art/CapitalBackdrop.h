#pragma once

#include "Content/Art/PngFiles.h"

// The drawn view behind a capital's buildings, each race's own, at least
// 400 x 300: its sky, what stands on the horizon, its walls and towers and
// the ground in front of them, where the buildings stand from
// CapitalGroundTop down.
//   H  the Velmarch Crown: a blue sky with clouds over green hills, a
//      limestone curtain wall with round towers under blue cones and a
//      gatehouse, a meadow with a road that leaves the gate along the
//      wall's foot, behind the rows of buildings;
//   D  the Brannoc Holds: a cliff of grey rock under snowy peaks, the
//      hall's gate carved into it between square bastions with gilded
//      caps, forge light in its windows, a flagged yard;
//   E  the Covenant of Ysk: a smouldering red sky over black volcanoes,
//      walls of dark glass with spikes, needle spires, ash ground split by
//      glowing cracks;
//   U  the Pale Court of Sorn: a violet night with stars and a pale moon,
//      a crumbling wall of bone-grey stone with pointed towers and a crypt
//      door, dead trees, gravestones in a mist over grey earth.
// The moving layers of "capital.dat" stand on it (Content/CapitalLayers.cmake):
// the race's banners on the peaks of the towers at a tenth, the half and
// nine tenths of the width (21 rows down), the braziers of the heretics and
// the undead on the wall's top (row 79 of a 300-row view) at 152 and 232,
// the smoke rising behind the wall.
SRgbaPicture PaintCapitalBackdrop(char race, int width, int height);
