#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace terramaker
{
// The part of the text that begins at character start and is at most n
// characters long: n = 0 gives the empty text; n = -1, or n at least the
// length, gives the rest from start; a start outside the text gives the
// empty text.
std::string SubString(std::string_view text, int start, int n);

// The interface text of the identifier with each placeholder replaced, in
// order, at its first occurrence in the text built so far.
std::string InterfTextWith(const char* textId,
                           std::initializer_list<std::pair<const char*, std::string>> replacements);
}
