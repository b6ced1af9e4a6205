#pragma once

#include "Server/Logic/PlayerSlot.h"

#include <cstdint>
#include <vector>

// The player slots of the server, in the scenario's race order.
class PlayerSlotTable
{
public:
  // False when a slot with the same client exists (free slots always go in).
  bool Add(const PlayerSlot& slot);
  int GetCount() const noexcept { return static_cast<int>(m_slots.size()); }
  // Null outside 0..count-1.
  PlayerSlot* GetAt(int index);
  const PlayerSlot* GetAt(int index) const;
  // Null for the free id 1: a free slot is never found by its client.
  PlayerSlot* FindByClient(uint32_t clientId);
  PlayerSlot* FindByPlayer(const CKelmoraID& playerId);
  PlayerSlot* FindByRace(const LRaceCategory& race);
  int CountWithClient() const;
  int CountNotStarted() const;
  // The races of the free slots, in table order.
  void CollectFreeRaces(std::vector<LRaceCategory>* races) const;
  // The slots in the order of the races; a race without a slot is left out.
  void Reorder(const std::vector<LRaceCategory>& races);
  void Clear() { m_slots.clear(); }

private:
  std::vector<PlayerSlot> m_slots;
};
