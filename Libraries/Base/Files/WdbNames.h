#pragma once

#include "Base/Containers/ky_o_c_s.h"
#include "Base/Strings/quick_string.h"

#include <cstdint>
#include <utility>

class CResourceFile;

// The name index of a sound container: record 1 maps names of at most 8
// characters to record identifiers.
using WdbNameMap = ky_o_c_s<std::pair<quick_string<8>, uint32_t>>;

// The identifier of the index record, its magic and version, and the size of
// one entry (identifier, then a zero-padded 12-byte name).
constexpr uint32_t kWdbIndexRecord = 1;
constexpr uint32_t kWdbVersion = 1;
constexpr uint32_t kWdbHeaderSize = 8;
constexpr uint32_t kWdbEntrySize = 16;
constexpr uint32_t kWdbNameField = 12;

// The first 8 characters of the name, upper-cased; empty for null or empty.
void NormalizeWdbName(char out[9], const char* name);

// Loads the index record of the container into the map; false when the
// record is missing or malformed or a name repeats in its first 8 characters.
bool LoadWdbNameIndex(CResourceFile& reader, WdbNameMap& map);
