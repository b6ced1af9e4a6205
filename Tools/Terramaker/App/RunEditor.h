#pragma once

#include <functional>
#include <string>

class CUIManager;

namespace terramaker
{
// The editor as the program runs it: the main window "Scenario Editor",
// the start-up, the main menu, the message loop (loop, by default the
// shell's own), the shutdown. -1 when the window cannot be made (after the
// box "Error initializing Scenario Editor.") or the start-up fails, else the
// loop's code. The settings are read beside the program unless another
// program folder (ending in '/') is given, before the window opens, and the
// game data's load starts there.
int RunEditor(const std::function<int(CUIManager&)>& loop = {}, const std::string& programFolder = {});
}
