#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <map>
#include <utility>

// What each of the computer player's stacks achieved against each target in
// this turn and the one before: one outcome per (stack, target) pair, the
// latest. Kept with the player's saved data.
class CAiActionMemory
{
public:
  // Nothing recorded for the pair in the asked turn.
  static constexpr int kNothing = 8;
  static constexpr int kCompleted = 7;
  static constexpr std::size_t kMaxSaved = 288;
  static constexpr std::size_t kCountOffset = 0;
  static constexpr std::size_t kEntriesOffset = 8;
  static constexpr std::size_t kEntrySize = 12;

  // Replaces the pair's entry (turn and outcome) or adds one.
  void Record(const CKelmoraID& stack, const CKelmoraID& target, int turn, int outcome);
  // The pair's outcome when it was recorded in exactly that turn, else 8.
  int Lookup(const CKelmoraID& stack, const CKelmoraID& target, int turn) const;
  int LookupPrevious(const CKelmoraID& stack, const CKelmoraID& target, int turn) const
  {
    return Lookup(stack, target, turn - 1);
  }
  // Some target of the stack was completed.
  bool HasOutcome7(const CKelmoraID& stack) const;
  // Forgets the pairs in which nothing was achieved, so that they may be
  // tried again once something moved or died.
  void ForgetPending();
  // Forgets the completed pairs and those older than the previous turn.
  void Purge(int currentTurn);
  void Clear() { m_entries.clear(); }
  std::size_t GetCount() const { return m_entries.size(); }

  // Into and out of the computer player's 3720-byte record.
  void Save(unsigned char* record) const;
  void Load(const unsigned char* record);

private:
  struct Outcome
  {
    int turn = 0;
    int outcome = 0;
  };
  // Ordered by stack, then target, both as unsigned values.
  std::map<std::pair<uint32_t, uint32_t>, Outcome> m_entries;
};
