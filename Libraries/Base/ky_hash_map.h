/*
 * Keeps key and value pairs in linked nodes owned by the map and reached through a vector of chain
 * heads. A node sits in bucket hash % bucket count, and inserting, finding, growing and copying
 * all depend on that. The hash is stored in the node, so growing and copying need not compute it
 * again. Growing relinks nodes without moving them in memory: references to elements stay good,
 * but the bucket index inside an older iterator may no longer fit.
 */
#pragma once

#include "Base/ky_hash.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

// The container library's hash map with chained buckets. A new key goes to
// the head of its bucket's chain; when the element count passes bucket count
// times the load factor, the map grows to 2n + 1 buckets, moving every element
// to the head of its new chain. Iteration runs bucket by bucket, each chain
// from its head. With Unique false, an equal key is linked right after the
// first element with that key.
template <class K, class V, class Hash = ky_hash<K>, bool Unique = true> class ky_hash_map
{
  struct Node
  {
    template <class KK, class VV>
    Node(uint32_t h, KK&& k, VV&& v) : hash(h), item(std::forward<KK>(k), std::forward<VV>(v))
    {
    }
    Node* next = nullptr;
    uint32_t hash;
    std::pair<const K, V> item;
  };

  template <bool Const> class Iter
  {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<const K, V>;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using Map = std::conditional_t<Const, const ky_hash_map, ky_hash_map>;

    Iter() = default;
    Iter(Map* map, std::size_t bucket, Node* node) : m_map(map), m_bucket(bucket), m_node(node) {}
    // Converts a changeable iterator to a const one and not the reverse; this is what lets Erase
    // accept both kinds.
    template <bool C>
    requires(Const && !C) Iter(const Iter<C>& other)
        : m_map(other.m_map), m_bucket(other.m_bucket), m_node(other.m_node)
    {
    }

    reference operator*() const { return m_node->item; }
    pointer operator->() const { return &m_node->item; }
    // Needs an element to stand on: at the end position the node is null. When a chain runs out,
    // the search goes on from the next bucket.
    Iter& operator++()
    {
      m_node = m_node->next;
      if (!m_node)
      {
        *this = m_map->FirstFrom(m_bucket + 1);
      }
      return *this;
    }
    Iter operator++(int)
    {
      Iter old = *this;
      ++*this;
      return old;
    }
    // The node alone decides, so the bucket index plays no part and end positions, whose node is
    // null, are equal.
    friend bool operator==(const Iter& a, const Iter& b) { return a.m_node == b.m_node; }

  private:
    friend class ky_hash_map;
    template <bool C> friend class Iter;
    Map* m_map = nullptr;
    std::size_t m_bucket = 0;
    Node* m_node = nullptr;
  };

public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  // At least one bucket is made, since the hash is taken modulo their number. The defaults give a
  // threshold of 152 (203 * 0.75, cut), so the 153rd element makes the map grow to 407 buckets.
  explicit ky_hash_map(std::size_t buckets = 203, double loadFactor = 0.75)
      : m_buckets(buckets ? buckets : 1, nullptr), m_loadFactor(loadFactor)
  {
    UpdateThreshold();
  }
  ky_hash_map(const ky_hash_map& other)
      : m_buckets(other.m_buckets.size(), nullptr), m_loadFactor(other.m_loadFactor)
  {
    CopyFrom(other);
  }
  ky_hash_map(ky_hash_map&& other) noexcept
      : m_buckets(std::move(other.m_buckets)), m_count(std::exchange(other.m_count, 0)),
        m_loadFactor(other.m_loadFactor), m_threshold(other.m_threshold)
  {
    // The moved-from map gets one empty bucket back, so that a later lookup or insertion in it
    // does not divide by zero.
    other.m_buckets.assign(1, nullptr);
    other.UpdateThreshold();
  }
  // The parameter is already a copy or a moved value, so swapping is enough; the old elements are
  // freed with it.
  ky_hash_map& operator=(ky_hash_map other) noexcept
  {
    Swap(other);
    return *this;
  }
  ~ky_hash_map() { Clear(); }

  void Swap(ky_hash_map& other) noexcept
  {
    std::swap(m_buckets, other.m_buckets);
    std::swap(m_count, other.m_count);
    std::swap(m_loadFactor, other.m_loadFactor);
    std::swap(m_threshold, other.m_threshold);
  }

  // (position, inserted); a unique map answers the present element and false.
  template <class KK, class VV> std::pair<iterator, bool> Insert(KK&& key, VV&& value)
  {
    // Lookups apply the same mask. The two must agree, or stored hashes would not match the ones
    // searched for.
    uint32_t hash = Hash()(key) & 0x7FFFFFFFu;
    std::size_t bucket = hash % m_buckets.size();
    Node* same = FindNode(bucket, hash, key);
    if (same && Unique)
    {
      return {iterator(this, bucket, same), false};
    }
    Node* node = new Node(hash, std::forward<KK>(key), std::forward<VV>(value));
    // With equal keys allowed, a chain A1, A2 becomes A1, A3, A2 when A3 is inserted.
    Node** link = same ? &same->next : &m_buckets[bucket];
    node->next = *link;
    *link = node;
    if (++m_count > m_threshold)
    {
      Grow();
    }
    // The bucket is worked out anew because growing may have changed their number.
    return {iterator(this, node->hash % m_buckets.size(), node), true};
  }

  iterator Find(const K& key) { return FindIn<iterator>(this, key); }
  const_iterator Find(const K& key) const { return FindIn<const_iterator>(this, key); }
  bool Contains(const K& key) const { return Find(key) != end(); }

  // The value of the key, inserted default-constructed when absent.
  V& operator[](const K& key) { return Insert(key, V()).first->second; }

  // Unlinks and frees the element; answers the position after it.
  iterator Erase(const_iterator pos)
  {
    Node* node = pos.m_node;
    iterator next(this, pos.m_bucket, node);
    // Step on before the node is deleted, as the increment reads its next pointer.
    ++next;
    Node** link = &m_buckets[pos.m_bucket];
    // Walks the links rather than the nodes, so removing the head needs no special case. The walk
    // stops only at the node itself, so the position must belong to this map and carry its current
    // bucket index.
    while (*link != node)
    {
      link = &(*link)->next;
    }
    *link = node->next;
    delete node;
    --m_count;
    return next;
  }

  void Clear() noexcept
  {
    for (Node*& head : m_buckets)
    {
      while (head)
      {
        delete std::exchange(head, head->next);
      }
    }
    m_count = 0;
  }

  std::size_t Size() const noexcept { return m_count; }
  bool IsEmpty() const noexcept { return m_count == 0; }
  std::size_t BucketCount() const noexcept { return m_buckets.size(); }

  iterator begin() { return FirstFrom(0); }
  iterator end() { return iterator(this, m_buckets.size(), nullptr); }
  const_iterator begin() const { return FirstFrom(0); }
  const_iterator end() const { return const_iterator(this, m_buckets.size(), nullptr); }

private:
  Node* FindNode(std::size_t bucket, uint32_t hash, const K& key) const
  {
    for (Node* node = m_buckets[bucket]; node; node = node->next)
    {
      // Comparing the stored hashes first avoids most key comparisons within a chain.
      if (node->hash == hash && node->item.first == key)
      {
        return node;
      }
    }
    return nullptr;
  }

  template <class It, class Self> static It FindIn(Self* self, const K& key)
  {
    uint32_t hash = Hash()(key) & 0x7FFFFFFFu;
    std::size_t bucket = hash % self->m_buckets.size();
    Node* node = self->FindNode(bucket, hash, key);
    return node ? It(self, bucket, node) : self->end();
  }

  iterator FirstFrom(std::size_t bucket) { return FirstFromIn<iterator>(this, bucket); }
  const_iterator FirstFrom(std::size_t bucket) const { return FirstFromIn<const_iterator>(this, bucket); }

  template <class It, class Self> static It FirstFromIn(Self* self, std::size_t bucket)
  {
    for (; bucket < self->m_buckets.size(); ++bucket)
    {
      if (self->m_buckets[bucket])
      {
        return It(self, bucket, self->m_buckets[bucket]);
      }
    }
    return self->end();
  }

  void UpdateThreshold() { m_threshold = static_cast<std::size_t>(m_buckets.size() * m_loadFactor); }

  void Grow()
  {
    // Allocated before a node is touched, so a failure here leaves the chains as they were.
    std::vector<Node*> grown(2 * m_buckets.size() + 1, nullptr);
    for (Node* head : m_buckets)
    {
      while (head)
      {
        Node* node = std::exchange(head, head->next);
        Node*& target = grown[node->hash % grown.size()];
        // Nodes of an old chain that meet again come out in reverse: equal keys stored as A, B are
        // then met as B, A.
        node->next = target;
        target = node;
      }
    }
    m_buckets.swap(grown);
    UpdateThreshold();
  }

  // Rebuilds the other map's chains in the same order.
  void CopyFrom(const ky_hash_map& other)
  {
    for (std::size_t b = 0; b < other.m_buckets.size(); ++b)
    {
      // Points at the link to fill next, so nodes are appended and the chain order is kept. Bucket
      // b matches because the copy constructor made the same number of buckets.
      Node** tail = &m_buckets[b];
      for (Node* node = other.m_buckets[b]; node; node = node->next)
      {
        *tail = new Node(node->hash, node->item.first, node->item.second);
        tail = &(*tail)->next;
        ++m_count;
      }
    }
    UpdateThreshold();
  }

  std::vector<Node*> m_buckets;
  std::size_t m_count = 0;
  double m_loadFactor;
  std::size_t m_threshold = 0;
};
