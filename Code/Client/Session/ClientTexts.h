#pragma once

#include "Base/Strings/ky_string.h"

#include <functional>
#include <string>

// The text of a text identifier such as "X005TA0403" for the session's boxes
// and lines: the interface's texts, from the source the application gives;
// without one, the game data's text table. Empty when the table lacks it.
ky_string ClientText(const char* textId);
// The source of the texts; an empty one goes back to the game data's table.
// Main thread.
using ClientTextSource = std::function<std::string(const char* textId)>;
void SetClientTextSource(ClientTextSource source);
// The text with "%PLAYER%" replaced by the name.
ky_string ClientTextWithPlayer(const char* textId, const char* name);
