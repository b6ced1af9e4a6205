#pragma once

#include <initializer_list>
#include <string>
#include <utility>

// A text of the interface text table by its identifier, with each
// placeholder ("%PLAYER%") replaced at its first occurrence.
std::string ViewText(const char* textId,
                     std::initializer_list<std::pair<const char*, std::string>> replacements = {});
