/*
 * Remembers, for each pair of stack and target, the last outcome and the turn it was recorded in.
 * Record writes the entries, the lookups read them by turn, and ForgetPending and Purge thin them
 * out. Save and Load move them through a fixed-size record, byte by byte with the lowest byte
 * first, so the layout does not depend on the machine.
 */
#include "ai/Actions/Base/CAiActionMemory.h"

#include <iterator>

namespace
{
void PutActionMemory32(unsigned char* at, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
  {
    at[i] = static_cast<unsigned char>(value >> (8 * i));
  }
}

uint32_t GetActionMemory32(const unsigned char* at)
{
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}
}

void CAiActionMemory::Record(const CKelmoraID& stack, const CKelmoraID& target, int turn, int outcome)
{
  // A pair has a single entry, so a new outcome replaces the earlier one, even one from another
  // turn.
  m_entries[{stack.GetValue(), target.GetValue()}] = {turn, outcome};
}

int CAiActionMemory::Lookup(const CKelmoraID& stack, const CKelmoraID& target, int turn) const
{
  const auto it = m_entries.find({stack.GetValue(), target.GetValue()});
  return it != m_entries.end() && it->second.turn == turn ? it->second.outcome : kNothing;
}

bool CAiActionMemory::HasOutcome7(const CKelmoraID& stack) const
{
  // Entries are sorted by stack, then target, so the search from target 0 lands on the stack's
  // first entry and the walk ends at the next stack. The turn plays no part.
  for (auto it = m_entries.lower_bound({stack.GetValue(), 0});
       it != m_entries.end() && it->first.first == stack.GetValue(); ++it)
  {
    if (it->second.outcome == kCompleted)
    {
      return true;
    }
  }
  return false;
}

void CAiActionMemory::ForgetPending()
{
  std::erase_if(m_entries, [](const auto& entry) { return entry.second.outcome == 0; });
}

void CAiActionMemory::Purge(int currentTurn)
{
  // In turn 10 the entries of turns 9 and 10 stay and those of turn 8 go; completed ones go
  // whatever their turn.
  std::erase_if(m_entries, [currentTurn](const auto& entry)
                { return entry.second.outcome == kCompleted || entry.second.turn < currentTurn - 1; });
}

void CAiActionMemory::Save(unsigned char* record) const
{
  std::size_t count = 0;
  // Entries past kMaxSaved are not saved; those are the last in key order, not the oldest.
  for (auto it = m_entries.begin(); it != m_entries.end() && count < kMaxSaved; ++it, ++count)
  {
    unsigned char* at = record + kEntriesOffset + count * kEntrySize;
    PutActionMemory32(at, it->first.first);
    PutActionMemory32(at + 4, it->first.second);
    // Turn and outcome share one value, the turn in the low 16 bits: turn 12 with outcome 3 is
    // stored as 0x0003000C.
    PutActionMemory32(at + 8, (static_cast<uint32_t>(it->second.turn) & 0xFFFFu) |
                                  (static_cast<uint32_t>(it->second.outcome) & 0xFFFFu) << 16);
  }
  PutActionMemory32(record + kCountOffset, static_cast<uint32_t>(count));
}

void CAiActionMemory::Load(const unsigned char* record)
{
  m_entries.clear();
  const uint32_t stored = GetActionMemory32(record + kCountOffset);
  // A damaged count never reads past the entries' room.
  const std::size_t count = stored < kMaxSaved ? stored : kMaxSaved;
  for (std::size_t i = 0; i < count; ++i)
  {
    const unsigned char* at = record + kEntriesOffset + i * kEntrySize;
    const uint32_t packed = GetActionMemory32(at + 8);
    // Going through int16_t restores the sign, so a stored 0xFFFF comes back as -1.
    m_entries[{GetActionMemory32(at), GetActionMemory32(at + 4)}] = {static_cast<int16_t>(packed & 0xFFFFu),
                                                                     static_cast<int16_t>(packed >> 16)};
  }
}
