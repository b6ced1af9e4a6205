/*
 * Lays out and searches a fixed block of raw bytes that holds a mark, a version, player names and
 * one memory slot for each name. Names and memories sit in two parallel arrays, so the same index
 * serves both. Saving takes a place and fills the returned memory; loading finds it again by
 * comparing the name bytes.
 */
#include "Scenario/Storage/AiSaveArea.h"

#include "Base/Streams/LittleEndian.h"

#include <cstring>

namespace
{
constexpr char kMark[AiSaveArea::kMarkSize] = "AISAVE";

std::size_t PlaceOffset(int place)
{
  // Place 2 has its name at 12 + 2 * 11 = 34 and its memory at 56 + 2 * 3720 = 7496. The four
  // names end at 56, just where the memories begin.
  return AiSaveArea::kPlacesOffset + static_cast<std::size_t>(place) * AiSaveArea::kPlaceSize;
}

std::size_t MemoryOffset(int place)
{
  return AiSaveArea::kMemoryOffset + static_cast<std::size_t>(place) * AiSaveArea::kMemorySize;
}
}

unsigned char* TakeAiSavePlace(void* area, const CKelmoraID& player)
{
  if (area == nullptr || !player.IsValid())
  {
    return nullptr;
  }
  unsigned char* bytes = static_cast<unsigned char*>(area);
  std::memcpy(bytes, kMark, sizeof(kMark));
  PutInt32LE(bytes + AiSaveArea::kVersionOffset, AiSaveArea::kVersion);
  for (int place = 0; place < AiSaveArea::kPlaces; ++place)
  {
    unsigned char* name = bytes + PlaceOffset(place);
    // A zero first byte marks a free place, so the names must be zeroed before the first player is
    // entered.
    if (name[0] == 0)
    {
      char text[AiSaveArea::kPlaceSize] = {};
      player.ToString(text);
      std::memcpy(name, text, sizeof(text));
      std::memset(bytes + MemoryOffset(place), 0, AiSaveArea::kMemorySize);
      return bytes + MemoryOffset(place);
    }
  }
  return nullptr;
}

const unsigned char* FindAiSavePlace(const void* area, const CKelmoraID& player)
{
  if (area == nullptr || !player.IsValid())
  {
    return nullptr;
  }
  const unsigned char* bytes = static_cast<const unsigned char*>(area);
  if (std::memcmp(bytes, kMark, sizeof(kMark)) != 0 ||
      GetInt32LE(bytes + AiSaveArea::kVersionOffset) != AiSaveArea::kVersion)
  {
    return nullptr;
  }
  char text[AiSaveArea::kPlaceSize] = {};
  player.ToString(text);
  for (int place = 0; place < AiSaveArea::kPlaces; ++place)
  {
    // All 11 bytes are compared, which works because both sides come from a zero-filled buffer,
    // with no stray bytes after the text.
    if (std::memcmp(bytes + PlaceOffset(place), text, sizeof(text)) == 0)
    {
      return bytes + MemoryOffset(place);
    }
  }
  return nullptr;
}
