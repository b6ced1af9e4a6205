#pragma once

#include <string>
#include <utility>
#include <vector>

class CDialogInterf;

// The words a menu's dialog shows beside its fields and lists: the screen's
// title and the captions that tell the player what to type where.

// The dialog's captions: control name and text identifier, in the dialog's
// order; none for a dialog without captions.
std::vector<std::pair<std::string, std::string>> MenuCaptions(const char* dialogName);
// Fills the dialog's caption text boxes; a dialog without those text boxes
// shows none.
void ShowMenuCaptions(CDialogInterf* dialog, const char* dialogName);
