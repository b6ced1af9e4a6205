#pragma once

#include <string>

class CKelmoraID;

// The line a saved game's answer shows over the map: one wording for one
// save, in the process that saved it and in every other of the game. A
// network game is saved at each turn's start whatever the "AutoSave"
// setting says: with the setting off, that save's line says so. A failed
// save's line says it failed.
std::string SavedGameLine(bool saved, const char* name, bool networkGame, bool autoSaveSetting,
                          const CKelmoraID& campaign);
