#pragma once

#include <cstdint>
#include <string>

// A palette as reviewable text (the common "JASC-PAL" form): the lines
// "JASC-PAL", "0100", the count (1 to 256), then one "red green blue" line
// per entry. Entries past the count are black. The result is 256 entries in
// screen order (red, green, blue, 0).
bool ReadPaletteFile(const std::string& path, uint8_t screenEntries[1024], std::string& error);
bool WritePaletteFile(const std::string& path, const uint8_t screenEntries[1024], std::string& error);
