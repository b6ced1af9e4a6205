#include "Server/Rules/CSpreadQueue.h"

CSpreadQueue::CSpreadQueue(std::size_t capacity)
{
  m_heap.reserve(capacity);
}

void CSpreadQueue::Push(const Entry& entry)
{
  m_heap.push_back(entry);
  SiftUp(m_heap.size() - 1, entry);
}

CSpreadQueue::Entry CSpreadQueue::Pop()
{
  const Entry nearest = m_heap.front();
  const Entry last = m_heap.back();
  m_heap.pop_back();
  const std::size_t size = m_heap.size();
  if (size == 0)
  {
    return nearest;
  }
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
  SiftUp(hole, last);
  return nearest;
}

void CSpreadQueue::SiftUp(std::size_t hole, const Entry& entry)
{
  while (hole > 0)
  {
    const std::size_t parent = (hole - 1) / 2;
    if (!(entry.distance < m_heap[parent].distance))
    {
      break;
    }
    m_heap[hole] = m_heap[parent];
    hole = parent;
  }
  m_heap[hole] = entry;
}
