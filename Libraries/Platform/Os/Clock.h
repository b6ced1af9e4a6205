#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start, as an unsigned 32-bit value that
// wraps after about 49.7 days. Compare two stamps by their difference.
std::uint32_t timeGetTime();

// Suspends the calling thread for at least the given number of milliseconds.
void Sleep(std::uint32_t milliseconds);
