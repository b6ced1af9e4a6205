#pragma once

#include <cstdint>

// The records of an image database (a resource container) that the reader
// and the packing tool share: record 1 is the header ("DBI", version, the
// record ids of the palette and of the table of contents), the palette
// record holds 256 entries in colour-table order, the table of contents
// 16-byte entries of a 12-byte zero-terminated name and the image's record id.
namespace ImageDbFormat
{
constexpr uint32_t kHeaderRecord = 1;
constexpr uint32_t kHeaderSize = 32;
constexpr uint32_t kVersion = 17;
constexpr uint32_t kPaletteSize = 1024;
constexpr uint32_t kTocEntrySize = 16;
constexpr uint32_t kTocNameField = 12;
constexpr int kMinName = 3;
constexpr int kMaxName = 8;

// Header record fields by offset.
constexpr uint32_t kVersionAt = 8;
constexpr uint32_t kFlagsAt = 12;
constexpr uint32_t kPaletteIdAt = 16;
constexpr uint32_t kTocIdAt = 20;

// A table-of-contents name: ends inside its field, 3 to 8 characters, each an
// upper-case letter, a digit or "_".
bool IsValidName(const char* field, int fieldSize);
}
