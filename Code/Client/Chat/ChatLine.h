#pragma once

#include "Base/Strings/easy_string.h"
#include "Data/Enums/Enumerations.h"

#include <cstdint>

// One line of the client's chat history: the sender's race (one of the four
// named race constants, or null), the text and the main-loop time at which
// it arrived.
struct ChatLine
{
  const LRaceCategory* race = nullptr;
  easy_string text;
  uint32_t time = 0;
};
