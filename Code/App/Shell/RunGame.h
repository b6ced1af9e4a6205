#pragma once

#include <functional>
#include <string>

class CUIManager;
class DPLobbySession;

// The title of the game's window: the game's name.
inline constexpr const char* kGameWindowTitle = "Zorvath";

// The game as the program runs it: the main window (kGameWindowTitle),
// the application's initialisation and start, the message loop (loop, by
// default the shell's own), the shutdown. -1 when the window or the
// initialisation fails (after the box "Impossible d'initialiser
// Zorvath."), else the loop's code. The settings are read beside the
// program unless another program folder (ending in '/') is given, before
// the window opens, and the game data's load starts there. A
// network lobby's launch (taken) goes to the application before it starts.
int RunGame(const std::function<int(CUIManager&)>& loop = {}, const std::string& programFolder = {},
            DPLobbySession* lobby = nullptr);
