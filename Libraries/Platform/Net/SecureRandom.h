#pragma once

#include <cstddef>

// Fills the buffer with bytes from the system's cryptographic generator;
// false when it cannot.
bool SecureRandomBytes(void* out, std::size_t size);
