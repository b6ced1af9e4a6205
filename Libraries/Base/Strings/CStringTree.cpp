/*
 * Stores texts as chains of character nodes: lower and higher lead to alternatives for the same
 * position, equal leads to the next character. Insert and Find walk the same way, and a node with
 * split 0 ends a key and holds its value. Each tree owns its nodes, so copying clones them and
 * moving hands over the root.
 */
#include "Base/Strings/CStringTree.h"

#include <utility>
#include <vector>

CStringTree::CStringTree(const CStringTree& other) : m_root(Clone(other.m_root)) {}

CStringTree::CStringTree(CStringTree&& other) noexcept : m_root(std::exchange(other.m_root, nullptr)) {}

// The parameter is already a copy or a moved tree, so swapping is enough; its destructor frees the
// old nodes, and self-assignment works.
CStringTree& CStringTree::operator=(CStringTree other) noexcept
{
  std::swap(m_root, other.m_root);
  return *this;
}

CStringTree::~CStringTree()
{
  Clear();
}

bool CStringTree::Insert(const char* key, int value)
{
  if (!key)
  {
    return false;
  }
  // The link is the pointer to fill, so the root and child cases need no separate code. After
  // "at", inserting "an" follows a, turns lower at t, and adds n and an end node there.
  Node** link = &m_root;
  for (;;)
  {
    int8_t c = static_cast<int8_t>(*key);
    if (!*link)
    {
      *link = new Node;
      (*link)->split = c;
      if (c == 0)
      {
        (*link)->value = value;
        return true;
      }
    }
    Node* node = *link;
    if (c < node->split)
    {
      link = &node->lower;
    }
    else if (c > node->split)
    {
      link = &node->higher;
    }
    else if (c != 0)
    {
      link = &node->equal;
      ++key;
    }
    else
    {
      return false; // the key is already present
    }
  }
}

bool CStringTree::Find(const char* key, int* value) const
{
  if (!key)
  {
    return false;
  }
  const Node* node = m_root;
  while (node)
  {
    int8_t c = static_cast<int8_t>(*key);
    if (c < node->split)
    {
      node = node->lower;
    }
    else if (c > node->split)
    {
      node = node->higher;
    }
    else if (c != 0)
    {
      node = node->equal;
      ++key;
    }
    else
    {
      if (value)
      {
        *value = node->value;
      }
      return true;
    }
  }
  return false;
}

void CStringTree::Clear()
{
  // An explicit stack: a tree built from sorted keys can be deep.
  std::vector<Node*> pending;
  if (m_root)
  {
    pending.push_back(m_root);
  }
  while (!pending.empty())
  {
    Node* node = pending.back();
    pending.pop_back();
    // An end node's union holds a value, not a pointer, so equal may be followed only when split
    // is not 0.
    for (Node* child : {node->lower, node->higher, node->split ? node->equal : nullptr})
    {
      if (child)
      {
        pending.push_back(child);
      }
    }
    delete node;
  }
  m_root = nullptr;
}

CStringTree::Node* CStringTree::Clone(const Node* node)
{
  if (!node)
  {
    return nullptr;
  }
  Node* copy = new Node;
  copy->split = node->split;
  copy->lower = Clone(node->lower);
  copy->higher = Clone(node->higher);
  if (node->split)
  {
    copy->equal = Clone(node->equal);
  }
  else
  {
    copy->value = node->value;
  }
  return copy;
}
