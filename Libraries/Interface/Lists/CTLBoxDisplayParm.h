#pragma once

#include "Engine/Text/CFontHandle.h"

#include <cstdint>

// How one row of a text list box is drawn; the get-text handler may change it.
struct CTLBoxDisplayParm
{
  std::uint32_t textColour = 0xFFFFFF;
  std::uint32_t backgroundColour = 0;
  int hAlign = 1;
  int vAlign = 1;
  CFontHandle font;
};
