#pragma once

#include <cstdint>

// A monotonic high-resolution counter and its ticks per second. Both answer
// false (and 0) when the clock cannot be read.
bool QueryPerformanceCounter(int64_t* count);
bool QueryPerformanceFrequency(int64_t* frequency);
