#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The open cells of a terrain spread, smallest distance first: a binary
// min-heap ordered by distance alone. Its order among equal distances is
// part of the game's rules (it decides which of several equally near cells
// turns first), so it sifts the way the classic heap algorithms do on every
// standard library: a removed root's hole walks down to a leaf, taking the
// right child unless the left one is strictly nearer, and the last entry
// climbs back from there while it is strictly nearer than its parent.
// An entry is kept in 32 bits, the distance above the cell: cells have
// coordinates from 0 to 255 and distances stay below 65,536 (a map has at
// most 96 cells a side).
class CSpreadQueue
{
public:
  struct Entry
  {
    int distance = 0;
    MapPosition cell;
  };

  // Keeps room for that many entries, so that pushing allocates nothing.
  explicit CSpreadQueue(std::size_t capacity) { m_heap.reserve(capacity); }

  bool IsEmpty() const { return m_heap.empty(); }
  void Push(const Entry& entry)
  {
    m_heap.push_back(0);
    SiftUp(m_heap.size() - 1, Pack(entry));
  }
  // The nearest entry, removed; the queue must not be empty.
  Entry Pop()
  {
    const std::uint32_t nearest = m_heap.front();
    const std::uint32_t last = m_heap.back();
    m_heap.pop_back();
    const std::size_t size = m_heap.size();
    if (size != 0)
    {
      SiftUp(SinkHole(size), last);
    }
    return Unpack(nearest);
  }

private:
  static std::uint32_t Pack(const Entry& entry)
  {
    return static_cast<std::uint32_t>(entry.distance) << 16 | static_cast<std::uint32_t>(entry.cell.y) << 8 |
           static_cast<std::uint32_t>(entry.cell.x);
  }
  static Entry Unpack(std::uint32_t packed)
  {
    return {static_cast<int>(packed >> 16),
            {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF)}};
  }
  // Whether a is strictly nearer than b: their distances alone compared.
  static bool Nearer(std::uint32_t a, std::uint32_t b) { return (a >> 16) < (b >> 16); }

  // Walks the root's hole down to a leaf of the heap of size entries,
  // moving the nearer child up at each step; answers the leaf.
  std::size_t SinkHole(std::size_t size)
  {
    std::size_t hole = 0;
    std::size_t child = 2;
    while (child < size)
    {
      // Which child goes up is as good as random: taken as a number, not
      // a branch the processor would guess wrong half the time.
      child -= static_cast<std::size_t>(Nearer(m_heap[child - 1], m_heap[child]));
      m_heap[hole] = m_heap[child];
      hole = child;
      child = 2 * (child + 1);
    }
    if (child == size)
    {
      m_heap[hole] = m_heap[child - 1];
      hole = child - 1;
    }
    return hole;
  }
  // Moves the entry up from the hole while it is strictly nearer than the
  // parent, then stores it there.
  void SiftUp(std::size_t hole, std::uint32_t entry)
  {
    while (hole > 0)
    {
      const std::size_t parent = (hole - 1) / 2;
      if (!Nearer(entry, m_heap[parent]))
      {
        break;
      }
      m_heap[hole] = m_heap[parent];
      hole = parent;
    }
    m_heap[hole] = entry;
  }

  std::vector<std::uint32_t> m_heap;
};
