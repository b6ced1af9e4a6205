#include "Server/Rules/CSpreadQueue.h"

CSpreadQueue::CSpreadQueue(int centreDistance, std::size_t capacity) : m_nearDistance(centreDistance)
{
  m_nodes.reserve(capacity);
}

void CSpreadQueue::Reset(int centreDistance)
{
  m_nodes.clear();
  m_levelSize = 0;
  m_level = 0;
  m_nearDistance = centreDistance;
}

void CSpreadQueue::StartNextDistance()
{
  ++m_nearDistance;
  ++m_level;
  m_levelSize = m_nodes.size();
  for (Node& node : m_nodes)
  {
    node.far = 0;
  }
}

bool CSpreadQueue::IsTakenChild(std::size_t node) const
{
  // A near right child is always taken; a near left one when its brother
  // is missing or far.
  return node % 2 == 0 || node + 1 >= m_nodes.size() || m_nodes[node + 1].far != 0;
}

std::size_t CSpreadQueue::ChainFirst(std::size_t node) const
{
  while (node != 0 && IsTakenChild(node))
  {
    node = Parent(node);
  }
  return node;
}

void CSpreadQueue::RemoveNearLeaf(std::size_t node)
{
  // The node was the end of its parent's chain; a near left brother's
  // chain follows the parent instead.
  const std::size_t parent = Parent(node);
  const std::size_t first = ChainFirst(parent);
  const bool joins = node % 2 == 0 && m_nodes[node - 1].far == 0;
  SetChainEnd(first, joins ? ChainEnd(node - 1) : parent);
}

void CSpreadQueue::AddNear(std::size_t node)
{
  m_nodes[node].far = 0;
  if (node == 0)
  {
    SetChainEnd(0, 0);
    return;
  }
  const std::size_t parent = Parent(node);
  if (node % 2 == 0)
  {
    // The parent's hole now takes the node: a near left brother starts a
    // chain of its own with the rest of the parent's chain.
    const std::size_t first = ChainFirst(parent);
    const std::size_t end = ChainEnd(first);
    if (m_nodes[node - 1].far == 0)
    {
      SetChainEnd(node - 1, end);
    }
    SetChainEnd(first, node);
  }
  else if (node + 1 < m_nodes.size() && m_nodes[node + 1].far == 0)
  {
    SetChainEnd(node, node);
  }
  else
  {
    SetChainEnd(ChainFirst(parent), node);
  }
}

void CSpreadQueue::PopWithNearLast(std::uint16_t last)
{
  // Only while no far entry stands behind the near ones (a distance's first
  // pops, or pops that took every far entry at the end).
  RemoveNearLeaf(m_nodes.size());
  const std::size_t chainEnd = ChainEnd(0);
  std::size_t hole = SpineEnd(chainEnd, m_nodes.size());
  MoveUpTo(hole);
  if (hole == chainEnd)
  {
    m_nodes[hole].cell = last;
    return;
  }
  TurnFar(chainEnd);
  while (hole > 0 && m_nodes[Parent(hole)].far != 0)
  {
    m_nodes[hole].cell = m_nodes[Parent(hole)].cell;
    m_nodes[hole].far = 1;
    hole = Parent(hole);
  }
  m_nodes[hole].cell = last;
  AddNear(hole);
}
