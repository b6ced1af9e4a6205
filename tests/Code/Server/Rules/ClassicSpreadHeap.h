#pragma once

#include "Server/Rules/CSpreadQueue.h"

#include <cstddef>
#include <vector>

namespace zvtest
{
// The order the spread's queue must keep: a binary min-heap ordered by
// distance alone, sifting as the classic heap algorithms do (the removed
// root's hole walks down to a leaf, taking the right child unless the left
// one is strictly nearer; the last entry climbs back while strictly nearer
// than its parent). Any distances may be pushed.
class ClassicSpreadHeap
{
public:
  using Entry = CSpreadQueue::Entry;

  bool IsEmpty() const { return m_heap.empty(); }
  void Push(const Entry& entry)
  {
    m_heap.push_back(entry);
    SiftUp(m_heap.size() - 1, entry);
  }
  Entry Pop()
  {
    const Entry nearest = m_heap.front();
    const Entry last = m_heap.back();
    m_heap.pop_back();
    if (!m_heap.empty())
    {
      SiftUp(SinkHole(), last);
    }
    return nearest;
  }

private:
  std::size_t SinkHole()
  {
    const std::size_t size = m_heap.size();
    std::size_t hole = 0;
    std::size_t child = 2;
    while (child < size)
    {
      if (m_heap[child - 1].distance < m_heap[child].distance)
      {
        --child;
      }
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
  void SiftUp(std::size_t hole, const Entry& entry)
  {
    while (hole > 0 && entry.distance < m_heap[(hole - 1) / 2].distance)
    {
      m_heap[hole] = m_heap[(hole - 1) / 2];
      hole = (hole - 1) / 2;
    }
    m_heap[hole] = entry;
  }

  std::vector<Entry> m_heap;
};
}
