#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CAiContext;
class CKelStack;

// The order in which the computer player's stacks move in a turn: summoned
// leaders first, then nobles, then the others, rod planters last; a stack
// in a city a little earlier, one with a dead leader a little earlier
// still. Each take of a stack is counted.
class CAiStackMoveOrder
{
public:
  struct Entry
  {
    CKelmoraID stackId;
    int key = 0;
    int counter = 0;
  };

  void Build(const CAiContext& context);
  // Before the entries of an equal key.
  void Insert(const CKelmoraID& stackId, int key);
  // The first entry that still names a stack, its take counted; null when
  // none is left.
  CKelStack* Next(const CAiContext& context);
  int GetMoveCounter(const CKelmoraID& stackId) const;
  void Remove(const CKelmoraID& stackId);
  const std::vector<Entry>& GetEntries() const { return m_entries; }

  // The key of one stack.
  static int KeyOf(const CAiContext& context, const CKelStack& stack);

private:
  std::vector<Entry> m_entries;
};
