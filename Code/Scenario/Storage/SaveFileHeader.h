#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/ky_string.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"

#include <cstddef>
#include <cstdint>

class CStdFile;

// The fixed header at the start of every save and export file: the magic,
// the version, the scenario's identifier text, the byte that tells a network
// game's save, reserved bytes and the description block
// (CSaveDescriptionBlock).
struct SaveFileHeader
{
  static constexpr std::size_t kSize = 18275;
  static constexpr std::size_t kMagicOffset = 0;
  static constexpr std::size_t kMagicSize = 16;
  static constexpr std::size_t kVersionOffset = 16;
  static constexpr int32_t kVersion = 28;
  static constexpr std::size_t kIdOffset = 20;
  static constexpr std::size_t kIdSize = 11;
  // The first of the bytes once all reserved: 1 for the save of a network
  // game, 0 for any other file (and for every file written before it
  // counted), so that older saves read as they always did.
  static constexpr std::size_t kNetworkOffset = 31;
  static constexpr std::size_t kReservedOffset = 32;
  static constexpr std::size_t kReservedSize = 10;
  static constexpr std::size_t kBlockOffset = 42;
  static constexpr std::size_t kBlockSize = CSaveDescriptionBlock::kSize;
};
static_assert(SaveFileHeader::kBlockOffset + SaveFileHeader::kBlockSize == SaveFileHeader::kSize);

inline constexpr char kSaveFileMagic[] = "KelFile";

// Writes the header with one call; true only when every byte was written.
// A null block writes a zeroed one.
bool WriteSaveFileHeader(CStdFile& file, const CKelmoraID& scenarioId, const void* descriptionBlock,
                         bool networkGame = false);
// Reads the header with one call and checks the magic, the version and the
// identifier text; false on any failure or a short read. The identifier and
// the block (kBlockSize bytes) are stored only on success, as is whether the
// file holds a network game (any byte but 0 there counts); each may be null.
bool ReadSaveFileHeader(CStdFile& file, CKelmoraID* scenarioId, void* descriptionBlock,
                        bool* networkGame = nullptr);
// Opens the file read-only and reads its header as above.
bool ReadSaveFileHeader(const char* path, CKelmoraID* scenarioId, void* descriptionBlock,
                        bool* networkGame = nullptr);

// The file name under which a requested save is written: the name keeps the
// extension ".sge" in any case, any other extension (or none) becomes ".sg".
ky_string MakeSaveFileName(const char* requestedName);
