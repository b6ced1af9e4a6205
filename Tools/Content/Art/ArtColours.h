#pragma once

#include <cstdint>

// The colours of the drawn pictures, shared by the painters and by the
// master palette (which reserves a ramp for each).
struct SRgb
{
  int r = 0;
  int g = 0;
  int b = 0;
};

// A ramp from dark to light through four stops; At(t) for t in 0..1.
struct SColourRamp
{
  const char* name;
  SRgb stops[4];
  int entries; // palette entries the ramp reserves

  SRgb At(double t) const;
};

// The ground of each land, water, shore sand, forest greens and woods,
// mountain rock, and the dark of shadows.
enum EArtRamp
{
  kRampHumanLands,
  kRampDwarfLands,
  kRampHereticLands,
  kRampUndeadLands,
  kRampNeutralLands,
  kRampWater,
  kRampSand,
  kRampFoliage,
  kRampDeadWood,
  kRampRock,
  kRampEmber,
  kRampShadow,
  kArtRampCount
};

const SColourRamp& ArtRamp(int ramp);

// The colour of each race's banners and cloth on figures and frames:
// index 0 human, 1 dwarf, 2 heretic, 3 undead, 4 neutral.
SRgb RaceColour(int race);
