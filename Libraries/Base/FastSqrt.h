#pragma once

// A table-driven square root, exact to seven bits of mantissa and truncated
// downward; 0 for 0. Negative arguments are not supported.
float FastSqrt(float x);
