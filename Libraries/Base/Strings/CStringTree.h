#pragma once

#include <cstdint>

// A ternary search tree from zero-terminated texts to integers. Characters
// compare as signed 8-bit values; the empty text is a valid key.
class CStringTree
{
public:
  CStringTree() noexcept = default;
  CStringTree(const CStringTree& other);
  CStringTree(CStringTree&& other) noexcept;
  CStringTree& operator=(CStringTree other) noexcept;
  ~CStringTree();

  // False for a null key or a key already present (its value stays).
  bool Insert(const char* key, int value);
  // True and the value (when value is not null) for a stored key.
  bool Find(const char* key, int* value) const;
  void Clear();
  bool IsEmpty() const noexcept { return m_root == nullptr; }

private:
  struct Node
  {
    int8_t split = 0;
    Node* lower = nullptr;
    // The node that ends a key (split 0) keeps the key's value here instead.
    union
    {
      Node* equal = nullptr;
      int value;
    };
    Node* higher = nullptr;
  };

  static Node* Clone(const Node* node);

  Node* m_root = nullptr;
};
