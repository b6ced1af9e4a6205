#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zvfuzz
{
// A folder of this fuzzing process's own, made on first use and removed when
// the process ends.
const std::string& ScratchDir();

// Writes the bytes to <scratch folder>/<name> and answers the file's path;
// aborts when the file cannot be written (the run would test nothing).
std::string WriteScratchFile(const char* name, const uint8_t* data, std::size_t size);
}
