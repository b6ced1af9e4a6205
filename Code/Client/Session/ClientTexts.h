#pragma once

#include "Base/Strings/ky_string.h"

// The game text of a text identifier such as "X005TA0403"; empty when no
// game data is loaded or the table lacks it.
ky_string ClientText(const char* textId);
// The text with "%PLAYER%" replaced by the name.
ky_string ClientTextWithPlayer(const char* textId, const char* name);
