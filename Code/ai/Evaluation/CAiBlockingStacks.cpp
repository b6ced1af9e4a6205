/*
 * Keeps a list of objects that blocked the computer player's stacks, ordered by falling count, so
 * that First can simply return the front entry. Add maintains that order and holds one entry per
 * object, Purge drops stale entries, and Save and Load move the list through a fixed part of the
 * player's record.
 */
#include "ai/Evaluation/CAiBlockingStacks.h"

#include "Base/Streams/LittleEndian.h"

#include <algorithm>
#include <cstdio>

void CAiBlockingStacks::Purge(int currentTurn)
{
  // On turn 10 an entry last seen on turn 8 stays and one from turn 7 goes.
  std::erase_if(m_entries, [currentTurn](const Entry& entry) { return entry.turn < currentTurn - 2; });
}

std::vector<CAiBlockingStacks::Entry>::iterator CAiBlockingStacks::Find(const CKelmoraID& blockingId)
{
  return std::find_if(m_entries.begin(), m_entries.end(),
                      [&](const Entry& entry) { return entry.blockingId == blockingId; });
}

void CAiBlockingStacks::Add(int currentTurn, const CKelmoraID& blockedStackId, const CKelmoraID& blockingId,
                            std::string* logLine)
{
  Entry entry{blockingId, 1, currentTurn, blockedStackId};
  const auto old = Find(blockingId);
  if (old != m_entries.end())
  {
    // Repeated blocks of the same stack do not raise the count, though they do renew the turn. The
    // last blocked stack is unknown after loading, so the first block then counts.
    const bool other = !old->lastBlocked.has_value() || !(*old->lastBlocked == blockedStackId);
    entry.count = old->count + (other ? 1 : 0);
    m_entries.erase(old);
  }
  // Inserting before the first count that is not higher puts the newest entry ahead of its equals:
  // a new 3 among 5, 3, 1 lands second.
  const auto place = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& listed) { return listed.count <= entry.count; });
  m_entries.insert(place, entry);
  if (logLine != nullptr)
  {
    char text[11] = {};
    blockingId.ToString(text);
    char line[80];
    std::snprintf(line, sizeof line, "\t\tstack %s added to blocking stacks (%d)", text, entry.count);
    *logLine = line;
  }
}

std::optional<CKelmoraID> CAiBlockingStacks::First() const
{
  if (m_entries.empty())
  {
    return std::nullopt;
  }
  return m_entries.front().blockingId;
}

std::optional<int> CAiBlockingStacks::GetCount(const CKelmoraID& blockingId) const
{
  for (const Entry& entry : m_entries)
  {
    if (entry.blockingId == blockingId)
    {
      return entry.count;
    }
  }
  return std::nullopt;
}

void CAiBlockingStacks::Remove(const CKelmoraID& blockingId)
{
  const auto found = Find(blockingId);
  if (found != m_entries.end())
  {
    m_entries.erase(found);
  }
}

void CAiBlockingStacks::Save(unsigned char* record) const
{
  // As the list is sorted, the entries beyond the limit that are lost are the least frequent ones.
  const std::size_t count = std::min(m_entries.size(), kMaxSaved);
  PutLE32(record + kCountOffset, static_cast<uint32_t>(count));
  for (std::size_t i = 0; i < count; ++i)
  {
    unsigned char* slot = record + kEntriesOffset + 8 * i;
    PutLE32(slot, m_entries[i].blockingId.GetValue());
    // Count and turn share one 32-bit word, 16 bits each: count 3 on turn 10 is stored as
    // 0x000A0003.
    const auto low = static_cast<uint32_t>(static_cast<uint16_t>(m_entries[i].count));
    const auto high = static_cast<uint32_t>(static_cast<uint16_t>(m_entries[i].turn));
    PutLE32(slot + 4, low | high << 16);
  }
}

void CAiBlockingStacks::Load(const unsigned char* record)
{
  m_entries.clear();
  // Capping the stored count keeps the reads inside the record, whose 32 slots of 8 bytes end
  // exactly at byte 3720.
  const std::size_t count = std::min<std::size_t>(GetLE32(record + kCountOffset), kMaxSaved);
  for (std::size_t i = 0; i < count; ++i)
  {
    const unsigned char* slot = record + kEntriesOffset + 8 * i;
    const uint32_t numbers = GetLE32(slot + 4);
    Entry entry;
    entry.blockingId = CKelmoraID::FromValue(GetLE32(slot));
    entry.count = static_cast<int>(numbers & 0xFFFF);
    entry.turn = static_cast<int>(numbers >> 16);
    m_entries.push_back(entry);
  }
}
