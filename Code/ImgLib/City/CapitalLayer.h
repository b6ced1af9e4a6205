#pragma once

#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <string>

// One picture layer of a capital: a still image of "capital.dbi" or, when
// animated, the animation of that name in "capital.ff".
struct CapitalLayer
{
  char imageName[16] = {};
  POINT position{-1, -1};
  std::int32_t layerNumber = -1;
  // Seconds between two runs of an animation, and the bound of a random
  // extra pause.
  std::int32_t delay = -1;
  std::int32_t randomDelay = -1;
  // The hit rectangle, both corners inclusive.
  POINT point1{-1, -1};
  POINT point2{-1, -1};
  std::string text;
  bool animated = false;
  bool sound = false;
  // Whether the layer takes part in hit tests (set by the city display).
  bool shown = false;
};
