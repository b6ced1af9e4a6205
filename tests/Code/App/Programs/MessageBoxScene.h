#pragma once

#include <string>

// The game's message box built from the content's dialog script over a
// full screen, in the game's window: the shot of it is compared with the
// picture the display saves, Enter answers yes and Esc no. The picture is
// also copied to the folder named by ZV_SCREEN_DIR when it is set. Answers 0
// when all holds.
int RunMessageBoxScene(const std::string& folder, const std::string& interfaceFolder);
