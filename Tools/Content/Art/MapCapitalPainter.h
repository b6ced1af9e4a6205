#pragma once

#include "Content/Art/PngFiles.h"

// The capitals on the map, drawn: each race's own stronghold on the five
// cells of a capital's footprint, in the look of the race's capital view.
// The Crown's limestone castle with round blue-roofed towers and a
// gatehouse, the Holds' hall gate of forge light cut into a crag between
// square bastions with gilded caps, the Covenant's walls of dark glass with
// spikes and needle spires over glowing ash, the Court's crumbling
// bone-grey walls with steep pointed towers round a crypt door. Races in
// the order of RaceColour (0 the Crown to 3 the Court); the picture is
// centred on the footprint like every map image.
SRgbaPicture PaintMapCapital(int race);
