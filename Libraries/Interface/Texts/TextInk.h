#pragma once

#include <string>

// The ink of texts that screens draw themselves (list lines, slots, pages):
// the parchment colour the dialog scripts give their texts, so that they
// read on the dark leather of the interface. Escapes inside the text still
// change it.
std::string InInterfaceInk(const char* text);
