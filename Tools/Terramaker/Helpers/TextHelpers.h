#pragma once

#include <string>
#include <string_view>

namespace terramaker
{
// The part of the text that begins at character start and is at most n
// characters long: n = 0 gives the empty text; n = -1, or n at least the
// length, gives the rest from start; a start outside the text gives the
// empty text.
std::string SubString(std::string_view text, int start, int n);
}
