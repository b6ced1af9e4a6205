#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The open cells of a terrain spread, nearest first. Its order among equal
// distances is part of the game's rules (it decides which of several
// equally near cells turns first): the order of a binary min-heap ordered
// by distance alone that sifts the way the classic heap algorithms do on
// every standard library (a removed root's hole walks down to a leaf,
// taking the right child unless the left one is strictly nearer, and the
// last entry climbs back from there while it is strictly nearer than its
// parent).
//
// A spread pushes every cell one step farther than the entry it popped
// last, so the heap only ever holds two distances, "near" and "far", and
// the near entries fill a part of the tree that holds its root. A pop's
// hole then goes down one fixed path: through near entries, taking the
// right child while it is near and else the left one while that is near
// (the near "chain" of the root), then along far right children to the
// bottom. The queue keeps the heap's array as it is and, for the first
// node of every near chain, the chain's last node, so that a pop finds its
// path without comparing entries: the moves down that path are known in
// advance and wait for no comparison. Only the last node of the root's
// chain turns far in a pop, which joins at most one other chain to the
// root's. When no near entry is left, the far ones become near (the chains
// of a tree of equal entries are its right spines, found by arithmetic).
//
// Cells have coordinates from 0 to 255; pushes allocate only when the
// queue outgrows the room it was made with.
class CSpreadQueue
{
public:
  struct Entry
  {
    int distance = 0;
    MapPosition cell;
  };

  // The first pushes are one step farther than the centre's distance.
  CSpreadQueue(int centreDistance, std::size_t capacity);

  // Empties the queue for a new spread from a centre at that distance,
  // keeping the room it has.
  void Reset(int centreDistance);

  bool IsEmpty() const { return m_nodes.empty(); }
  // Queues a cell one step farther than the entry popped last (the centre
  // before any).
  void Push(const MapPosition& cell)
  {
    // Written field by field into the array: a node made aside and copied
    // in whole is read back before its pieces are stored, which stalls.
    Node& node = m_nodes.emplace_back();
    node.cell = static_cast<std::uint16_t>(cell.y << 8 | cell.x);
    node.far = 1;
  }
  // The nearest entry, removed; the queue must not be empty.
  Entry Pop()
  {
    if (m_nodes[0].far != 0)
    {
      StartNextDistance();
    }
    const std::uint16_t nearest = m_nodes[0].cell;
    const Node last = m_nodes.back();
    m_nodes.pop_back();
    if (!m_nodes.empty() && last.far != 0)
    {
      PopWithFarLast(last.cell);
    }
    else if (!m_nodes.empty())
    {
      PopWithNearLast(last.cell);
    }
    return {m_nearDistance, {nearest & 0xFF, nearest >> 8}};
  }

private:
  // A node of the heap: its entry's cell (y above x), whether the entry is
  // far and, for the first node of a near chain, the chain's last node,
  // valid where its level is the current one (else the chain is still the
  // spine it had when its entries became near).
  struct Node
  {
    std::uint16_t cell = 0;
    std::uint8_t far = 0;
    std::uint32_t chainEnd = 0;
    std::uint32_t endLevel = 0;
  };

  static std::size_t Parent(std::size_t node) { return (node - 1) / 2; }
  // The last node of the right spine down from the node among size nodes,
  // or that node's left child where it has one: where a hole from the node
  // ends among entries all equally near.
  static std::size_t SpineEnd(std::size_t node, std::size_t size)
  {
    const int levels = std::bit_width(size + 1) - std::bit_width(node + 2);
    const int down = levels - static_cast<int>(((node + 2) << levels) > size + 1);
    const std::size_t end = ((node + 2) << down) - 2;
    return 2 * end + 1 < size ? 2 * end + 1 : end;
  }

  void PopWithFarLast(std::uint16_t last)
  {
    const std::size_t chainEnd = ChainEnd(0);
    const std::size_t hole = SpineEnd(chainEnd, m_nodes.size());
    MoveUpTo(hole);
    m_nodes[hole].cell = last;
    TurnFar(chainEnd);
  }
  void PopWithNearLast(std::uint16_t last);

  // The chain's last node, for the first node of a near chain.
  std::size_t ChainEnd(std::size_t first) const
  {
    const std::size_t spine = SpineEnd(first, m_levelSize);
    const Node& node = m_nodes[first];
    return node.endLevel == m_level ? node.chainEnd : spine;
  }
  void SetChainEnd(std::size_t first, std::size_t end)
  {
    m_nodes[first].chainEnd = static_cast<std::uint32_t>(end);
    m_nodes[first].endLevel = m_level;
  }
  // Whether a near node is the child its parent's hole takes.
  bool IsTakenChild(std::size_t node) const;
  std::size_t ChainFirst(std::size_t node) const;
  // Moves every entry on the path from the root to the node up one step.
  void MoveUpTo(std::size_t node)
  {
    const int depth = std::bit_width(node + 1) - 1;
    std::size_t hole = 0;
    for (int level = depth - 1; level >= 0; --level)
    {
      const std::size_t next = ((node + 1) >> level) - 1;
      m_nodes[hole].cell = m_nodes[next].cell;
      hole = next;
    }
  }
  // The last node of the root's chain turned far.
  void TurnFar(std::size_t chainEnd)
  {
    m_nodes[chainEnd].far = 1;
    if (chainEnd == 0)
    {
      return;
    }
    const std::size_t left = chainEnd - 1;
    const std::size_t joined = ChainEnd(left);
    const bool joins = chainEnd % 2 == 0 && m_nodes[left].far == 0;
    SetChainEnd(0, joins ? joined : Parent(chainEnd));
  }
  void RemoveNearLeaf(std::size_t node);
  void AddNear(std::size_t node);
  void StartNextDistance();

  std::vector<Node> m_nodes;
  // The number of entries when the near ones became near.
  std::size_t m_levelSize = 0;
  std::uint32_t m_level = 0;
  int m_nearDistance;
};
