/*
 * Keeps the slots in a vector and searches it from the front by client, player or race. The
 * lookups return pointers into that vector, so a pointer must not be used after Add, Reorder or
 * Clear.
 */
#include "Server/Logic/PlayerSlotTable.h"

#include <algorithm>

bool PlayerSlotTable::Add(const PlayerSlot& slot)
{
  // Only the client is compared: a second slot for the same player or race goes in, and searches
  // by player or race then find the earlier one.
  if (!slot.IsFree() && FindByClient(slot.clientId) != nullptr)
  {
    return false;
  }
  m_slots.push_back(slot);
  return true;
}

PlayerSlot* PlayerSlotTable::GetAt(int index)
{
  return index >= 0 && index < GetCount() ? &m_slots[static_cast<std::size_t>(index)] : nullptr;
}

const PlayerSlot* PlayerSlotTable::GetAt(int index) const
{
  return index >= 0 && index < GetCount() ? &m_slots[static_cast<std::size_t>(index)] : nullptr;
}

PlayerSlot* PlayerSlotTable::FindByClient(uint32_t clientId)
{
  // All free slots share this id, so a search for it would just return the first of them.
  if (clientId == kNetServerId)
  {
    return nullptr;
  }
  auto found = std::find_if(m_slots.begin(), m_slots.end(),
                            [clientId](const PlayerSlot& slot) { return slot.clientId == clientId; });
  return found != m_slots.end() ? &*found : nullptr;
}

PlayerSlot* PlayerSlotTable::FindByPlayer(const CKelmoraID& playerId)
{
  auto found = std::find_if(m_slots.begin(), m_slots.end(),
                            [&playerId](const PlayerSlot& slot) { return slot.playerId == playerId; });
  return found != m_slots.end() ? &*found : nullptr;
}

PlayerSlot* PlayerSlotTable::FindByRace(const LRaceCategory& race)
{
  auto found = std::find_if(m_slots.begin(), m_slots.end(),
                            [&race](const PlayerSlot& slot) { return slot.race.GetId() == race.GetId(); });
  return found != m_slots.end() ? &*found : nullptr;
}

int PlayerSlotTable::CountWithClient() const
{
  return static_cast<int>(
      std::count_if(m_slots.begin(), m_slots.end(), [](const PlayerSlot& slot) { return !slot.IsFree(); }));
}

int PlayerSlotTable::CountNotStarted() const
{
  // Free slots that have not started are counted too.
  return static_cast<int>(
      std::count_if(m_slots.begin(), m_slots.end(), [](const PlayerSlot& slot) { return !slot.started; }));
}

void PlayerSlotTable::CollectFreeRaces(std::vector<LRaceCategory>* races) const
{
  races->clear();
  for (const PlayerSlot& slot : m_slots)
  {
    if (slot.IsFree())
    {
      races->push_back(slot.race);
    }
  }
}

void PlayerSlotTable::Reorder(const std::vector<LRaceCategory>& races)
{
  std::vector<PlayerSlot> ordered;
  ordered.reserve(races.size());
  for (const LRaceCategory& race : races)
  {
    // The slot is copied, since m_slots must stay whole for the searches that follow.
    if (const PlayerSlot* slot = FindByRace(race))
    {
      ordered.push_back(*slot);
    }
  }
  // Slots whose race is not listed are dropped here: slots A, B, C with the races C, A become C,
  // A.
  m_slots = std::move(ordered);
}
