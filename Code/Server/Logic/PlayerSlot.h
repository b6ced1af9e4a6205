#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetIds.h"

#include <cstdint>

// One playable race of the loaded scenario and the client that plays it.
// The client id kNetServerId (1) marks a free slot.
struct PlayerSlot
{
  static constexpr int kNameSize = 65;

  PlayerSlot() = default;
  PlayerSlot(const CKelmoraID& player, const LRaceCategory& race);

  bool IsFree() const noexcept { return clientId == kNetServerId; }
  // Copies at most 64 characters, always terminated; null empties the name.
  void SetName(const char* text);

  uint32_t clientId = kNetServerId;
  CKelmoraID playerId;
  bool started = false;
  // A person has played the slot's realm in this session, or the realm
  // comes from a saved game: one who takes it finds it as it was.
  bool played = false;
  int32_t face = 0;
  LRaceCategory race;
  LLordCategory lord = LLordCategory::L_WARRIOR;
  char name[kNameSize] = {};
};
