#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the computer player remembers of objects that stood in its stacks'
// way: how often each blocked a stack and when it last did, the most
// frequent first. Kept in the player's saved data.
class CAiBlockingStacks
{
public:
  // The computer player's saved record and where this memory sits in it.
  static constexpr std::size_t kRecordSize = 3720;
  static constexpr std::size_t kCountOffset = 4;
  static constexpr std::size_t kEntriesOffset = 3464;
  static constexpr std::size_t kMaxSaved = 32;

  struct Entry
  {
    CKelmoraID blockingId;
    int count = 0;
    int turn = 0;
    // The stack it blocked last; not saved.
    std::optional<CKelmoraID> lastBlocked;
  };

  // Forgets the objects not seen for more than two turns.
  void Purge(int currentTurn);
  // The object blocked the stack now: its count rises when it blocks
  // another stack than the last one. logLine, when given, receives the
  // computer player's log line.
  void Add(int currentTurn, const CKelmoraID& blockedStackId, const CKelmoraID& blockingId,
           std::string* logLine = nullptr);
  std::optional<CKelmoraID> First() const;
  std::optional<int> GetCount(const CKelmoraID& blockingId) const;
  void Remove(const CKelmoraID& blockingId);
  const std::vector<Entry>& GetEntries() const { return m_entries; }

  // Into and out of the computer player's 3720-byte record.
  void Save(unsigned char* record) const;
  void Load(const unsigned char* record);

private:
  std::vector<Entry>::iterator Find(const CKelmoraID& blockingId);

  std::vector<Entry> m_entries;
};
