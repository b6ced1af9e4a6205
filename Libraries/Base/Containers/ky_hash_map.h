#pragma once

#include "Base/Containers/IKyAllocator.h"
#include "Base/Containers/ky_hash.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

// The container library's hash map with chained buckets. A new key goes to
// the head of its bucket's chain; when the element count passes bucket count
// times the load factor, the map grows to 2n + 1 buckets, moving every element
// to the head of its new chain. Iteration runs bucket by bucket, each chain
// from its head. With Unique false, an equal key is linked right after the
// first element with that key.
//
// A map may carry an allocator object (such as a memory pool); its bucket
// array and its elements then come from it instead of the general heap.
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
    template <bool C>
    requires(Const && !C) Iter(const Iter<C>& other)
        : m_map(other.m_map), m_bucket(other.m_bucket), m_node(other.m_node)
    {
    }

    reference operator*() const { return m_node->item; }
    pointer operator->() const { return &m_node->item; }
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

  explicit ky_hash_map(std::size_t buckets = 203, double loadFactor = 0.75, IKyAllocator* allocator = nullptr)
      : m_allocator(allocator), m_loadFactor(loadFactor)
  {
    SetBuckets(NewBuckets(buckets ? buckets : 1), buckets ? buckets : 1);
  }
  ky_hash_map(const ky_hash_map& other) : m_allocator(other.m_allocator), m_loadFactor(other.m_loadFactor)
  {
    SetBuckets(NewBuckets(other.m_bucketCount), other.m_bucketCount);
    CopyFrom(other);
  }
  ky_hash_map(ky_hash_map&& other) noexcept
      : m_allocator(other.m_allocator), m_buckets(std::exchange(other.m_buckets, nullptr)),
        m_bucketCount(std::exchange(other.m_bucketCount, 0)), m_bucketMagic(other.m_bucketMagic),
        m_count(std::exchange(other.m_count, 0)), m_loadFactor(other.m_loadFactor),
        m_threshold(other.m_threshold)
  {
    other.SetBuckets(other.NewBuckets(1), 1); // the moved-from map stays usable
  }
  ky_hash_map& operator=(ky_hash_map other) noexcept
  {
    Swap(other);
    return *this;
  }
  ~ky_hash_map()
  {
    Clear();
    FreeBlock(m_buckets);
  }

  void Swap(ky_hash_map& other) noexcept
  {
    std::swap(m_allocator, other.m_allocator);
    std::swap(m_buckets, other.m_buckets);
    std::swap(m_bucketCount, other.m_bucketCount);
    std::swap(m_bucketMagic, other.m_bucketMagic);
    std::swap(m_count, other.m_count);
    std::swap(m_loadFactor, other.m_loadFactor);
    std::swap(m_threshold, other.m_threshold);
  }

  // (position, inserted); a unique map answers the present element and false.
  template <class KK, class VV> std::pair<iterator, bool> Insert(KK&& key, VV&& value)
  {
    uint32_t hash = Hash()(key) & 0x7FFFFFFFu;
    std::size_t bucket = BucketOf(hash);
    Node* same = FindNode(bucket, hash, key);
    if (same && Unique)
    {
      return {iterator(this, bucket, same), false};
    }
    Node* node = NewNode(hash, std::forward<KK>(key), std::forward<VV>(value));
    Node** link = same ? &same->next : &m_buckets[bucket];
    node->next = *link;
    *link = node;
    if (++m_count > m_threshold)
    {
      Grow();
      bucket = BucketOf(hash);
    }
    return {iterator(this, bucket, node), true};
  }

  iterator Find(const K& key) { return FindIn<iterator>(this, key); }
  const_iterator Find(const K& key) const { return FindIn<const_iterator>(this, key); }
  bool Contains(const K& key) const { return Find(key) != end(); }

  // Unlinks and frees the first element of the key; false when there is none.
  bool EraseKey(const K& key)
  {
    const uint32_t hash = Hash()(key) & 0x7FFFFFFFu;
    for (Node** link = &m_buckets[BucketOf(hash)]; *link; link = &(*link)->next)
    {
      Node* node = *link;
      if (node->hash == hash && node->item.first == key)
      {
        *link = node->next;
        DeleteNode(node);
        --m_count;
        return true;
      }
    }
    return false;
  }

  // The value of the key, inserted default-constructed when absent.
  V& operator[](const K& key) { return Insert(key, V()).first->second; }

  // Unlinks and frees the element; answers the position after it.
  iterator Erase(const_iterator pos)
  {
    Node* node = pos.m_node;
    iterator next(this, pos.m_bucket, node);
    ++next;
    Node** link = &m_buckets[pos.m_bucket];
    while (*link != node)
    {
      link = &(*link)->next;
    }
    *link = node->next;
    DeleteNode(node);
    --m_count;
    return next;
  }

  // Frees every element; the buckets stay. An empty map is cleared at once.
  void Clear() noexcept
  {
    for (std::size_t b = 0; m_count > 0 && b < m_bucketCount; ++b)
    {
      for (Node*& head = m_buckets[b]; head;)
      {
        DeleteNode(std::exchange(head, head->next));
        --m_count;
      }
    }
    m_count = 0;
  }

  std::size_t Size() const noexcept { return m_count; }
  bool IsEmpty() const noexcept { return m_count == 0; }
  std::size_t BucketCount() const noexcept { return m_bucketCount; }
  IKyAllocator* GetAllocator() const noexcept { return m_allocator; }

  iterator begin() { return FirstFrom(0); }
  iterator end() { return iterator(this, m_bucketCount, nullptr); }
  const_iterator begin() const { return FirstFrom(0); }
  const_iterator end() const { return const_iterator(this, m_bucketCount, nullptr); }

private:
  Node* FindNode(std::size_t bucket, uint32_t hash, const K& key) const
  {
    for (Node* node = m_buckets[bucket]; node; node = node->next)
    {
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
    std::size_t bucket = self->BucketOf(hash);
    Node* node = self->FindNode(bucket, hash, key);
    return node ? It(self, bucket, node) : self->end();
  }

  iterator FirstFrom(std::size_t bucket) { return FirstFromIn<iterator>(this, bucket); }
  const_iterator FirstFrom(std::size_t bucket) const { return FirstFromIn<const_iterator>(this, bucket); }

  template <class It, class Self> static It FirstFromIn(Self* self, std::size_t bucket)
  {
    for (; bucket < self->m_bucketCount; ++bucket)
    {
      if (self->m_buckets[bucket])
      {
        return It(self, bucket, self->m_buckets[bucket]);
      }
    }
    return self->end();
  }

  void UpdateThreshold() { m_threshold = static_cast<std::size_t>(m_bucketCount * m_loadFactor); }

  // hash modulo the bucket count by one multiplication (the bucket count and
  // the 31-bit hashes fit in 32 bits), since every look-up takes it.
  std::size_t BucketOf(uint32_t hash) const noexcept
  {
    const uint64_t low = m_bucketMagic * hash;
    return static_cast<std::size_t>((static_cast<unsigned __int128>(low) * m_bucketCount) >> 64);
  }

  void SetBuckets(Node** buckets, std::size_t count) noexcept
  {
    m_buckets = buckets;
    m_bucketCount = count;
    m_bucketMagic = UINT64_MAX / count + 1;
    UpdateThreshold();
  }

  void* AllocBlock(std::size_t count, std::size_t size)
  {
    if (!m_allocator)
    {
      return ::operator new(count* size);
    }
    void* block = m_allocator->Allocate(count, size, this);
    if (!block)
    {
      throw std::bad_alloc();
    }
    return block;
  }
  void FreeBlock(void* block) noexcept
  {
    if (!block)
    {
      return;
    }
    if (m_allocator)
    {
      m_allocator->Free(block);
    }
    else
    {
      ::operator delete(block);
    }
  }

  Node** NewBuckets(std::size_t count)
  {
    auto** buckets = static_cast<Node**>(AllocBlock(count, sizeof(Node*)));
    std::fill(buckets, buckets + count, nullptr);
    return buckets;
  }

  template <class KK, class VV> Node* NewNode(uint32_t hash, KK&& key, VV&& value)
  {
    void* block = AllocBlock(1, sizeof(Node));
    try
    {
      return new (block) Node(hash, std::forward<KK>(key), std::forward<VV>(value));
    }
    catch (...)
    {
      FreeBlock(block);
      throw;
    }
  }
  void DeleteNode(Node* node) noexcept
  {
    node->~Node();
    FreeBlock(node);
  }

  void Grow()
  {
    const std::size_t count = 2 * m_bucketCount + 1;
    Node** grown = NewBuckets(count);
    Node** old = m_buckets;
    const std::size_t oldCount = m_bucketCount;
    SetBuckets(grown, count);
    for (std::size_t b = 0; b < oldCount; ++b)
    {
      for (Node* head = old[b]; head;)
      {
        Node* node = std::exchange(head, head->next);
        Node*& target = m_buckets[BucketOf(node->hash)];
        node->next = target;
        target = node;
      }
    }
    FreeBlock(old);
  }

  // Rebuilds the other map's chains in the same order.
  void CopyFrom(const ky_hash_map& other)
  {
    for (std::size_t b = 0; b < other.m_bucketCount; ++b)
    {
      Node** tail = &m_buckets[b];
      for (Node* node = other.m_buckets[b]; node; node = node->next)
      {
        *tail = NewNode(node->hash, node->item.first, node->item.second);
        tail = &(*tail)->next;
        ++m_count;
      }
    }
  }

  IKyAllocator* m_allocator = nullptr;
  Node** m_buckets = nullptr;
  std::size_t m_bucketCount = 0;
  uint64_t m_bucketMagic = 0;
  std::size_t m_count = 0;
  double m_loadFactor;
  std::size_t m_threshold = 0;
};
