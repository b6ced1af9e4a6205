#pragma once

#include "Base/CKelmoraID.h"

#include <cstddef>
#include <cstdint>

// The computer players' area of a save file's description block: the mark
// "AISAVE" and a version, then four places, each a player's identifier text
// and that player's memory of kMemorySize bytes.
struct AiSaveArea
{
  static constexpr std::size_t kSize = 16384;
  static constexpr std::size_t kMarkSize = 8;
  static constexpr std::size_t kVersionOffset = 8;
  static constexpr int32_t kVersion = 4;
  static constexpr std::size_t kPlacesOffset = 12;
  static constexpr std::size_t kPlaceSize = 11;
  static constexpr int kPlaces = 4;
  static constexpr std::size_t kMemoryOffset = 56;
  static constexpr std::size_t kMemorySize = 3720;
};

// Marks the area and takes its first free place for the player: writes the
// player's identifier text there and answers the place's memory, zeroed.
// Null, with nothing written but the mark, when all places are taken; null
// for a null area or an invalid player.
unsigned char* TakeAiSavePlace(void* area, const CKelmoraID& player);
// The memory saved for the player: null unless the area carries the mark and
// version and one of its places names the player.
const unsigned char* FindAiSavePlace(const void* area, const CKelmoraID& player);
