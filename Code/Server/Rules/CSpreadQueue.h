#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <cstddef>
#include <vector>

// The open cells of a terrain spread, smallest distance first: a binary
// min-heap ordered by distance alone. Its order among equal distances is
// part of the game's rules (it decides which of several equally near cells
// turns first), so it sifts the way the classic heap algorithms do on every
// standard library: a removed root's hole walks down to a leaf, taking the
// right child unless the left one is strictly nearer, and the last entry
// climbs back from there while it is strictly nearer than its parent.
class CSpreadQueue
{
public:
  struct Entry
  {
    int distance = 0;
    MapPosition cell;
  };

  // Keeps room for that many entries, so that pushing allocates nothing.
  explicit CSpreadQueue(std::size_t capacity);

  bool IsEmpty() const { return m_heap.empty(); }
  void Push(const Entry& entry);
  // The nearest entry, removed; the queue must not be empty.
  Entry Pop();

private:
  // Moves the entry up from the hole while it is strictly nearer than the
  // parent, then stores it there.
  void SiftUp(std::size_t hole, const Entry& entry);

  std::vector<Entry> m_heap;
};
