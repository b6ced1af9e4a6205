#pragma once

#include <cstddef>

// The full path of the running program's file, copied into a buffer of the
// given size. False (and an empty buffer, when there is one) when the path
// cannot be read or does not fit with its terminating zero.
bool GetProgramPath(char* buffer, std::size_t size);
