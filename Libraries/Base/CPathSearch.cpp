#include "Base/CPathSearch.h"

#include "Base/CMemPool.h"
#include "Base/FastSqrt.h"
#include "Base/ky_hash_map.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace
{
struct Node
{
  float f;
  float g;
  std::int32_t x;
  std::int32_t y;
  Node* parent;
};

struct PosHash
{
  std::uint32_t operator()(const GridPos& p) const
  {
    return (static_cast<std::uint32_t>(p.x) | (static_cast<std::uint32_t>(p.y) * 128u)) & 0x7FFFFFFFu;
  }
};

struct Neighbour
{
  int dx;
  int dy;
  float extra;
};

constexpr float kDiagonal = 0.4142f;
constexpr Neighbour kNeighbours[8] = {{0, 1, 0},  {-1, 1, kDiagonal}, {-1, 0, 0}, {-1, -1, kDiagonal},
                                      {0, -1, 0}, {1, -1, kDiagonal}, {1, 0, 0},  {1, 1, kDiagonal}};

constexpr std::size_t kHeapReserve = 2048;
constexpr std::size_t kSetBuckets = 1069;
constexpr std::size_t kChunkBytes = 16 * 1024;

std::mutex g_poolLock;
SmartPtr<CMemPool> g_pool;

// Hands the storage of a search's vectors out of the path-search pool, so
// that the open list grows without touching the general heap.
template <class T> class PoolAllocator
{
public:
  using value_type = T;

  explicit PoolAllocator(CMemPool* pool) : m_pool(pool) {}
  template <class U> PoolAllocator(const PoolAllocator<U>& other) : m_pool(other.Pool()) {}

  T* allocate(std::size_t count)
  {
    void* memory = m_pool->Allocate(count, sizeof(T), this);
    if (!memory)
      throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* block, std::size_t) { m_pool->Free(block); }
  CMemPool* Pool() const { return m_pool; }

  friend bool operator==(const PoolAllocator& a, const PoolAllocator& b) { return a.m_pool == b.m_pool; }

private:
  CMemPool* m_pool;
};

// Blocks of one size carved from large blocks of the pool and kept for the
// life of the search object: a search's nodes and its sets' entries are
// taken and given back here without a call into the pool (or its lock) for
// each one. Blocks of other sizes (the sets' bucket arrays) go to the pool.
class ChunkAllocator : public IKyAllocator
{
public:
  ChunkAllocator(CMemPool* pool, std::size_t blockSize)
      : m_pool(pool), m_blockSize((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                  alignof(std::max_align_t)),
        m_chunks(PoolAllocator<void*>(pool))
  {
  }
  ~ChunkAllocator() override
  {
    for (void* chunk : m_chunks)
      m_pool->Free(chunk);
  }
  ChunkAllocator(const ChunkAllocator&) = delete;
  ChunkAllocator& operator=(const ChunkAllocator&) = delete;

  void* Allocate(std::size_t count, std::size_t elementSize, const void*) override
  {
    if (count != 1 || elementSize > m_blockSize)
      return m_pool->Allocate(count, elementSize, this);
    void* block = Take();
    std::memset(block, 0, elementSize);
    return block;
  }
  void Free(void* block) override
  {
    if (!block)
      return;
    if (!Owns(block))
    {
      m_pool->Free(block);
      return;
    }
    *static_cast<void**>(block) = m_free;
    m_free = block;
  }

  // A block without zero-filling, for callers that set every field.
  void* Take()
  {
    if (m_free)
      return std::exchange(m_free, *static_cast<void**>(m_free));
    if (m_left == 0)
      NextChunk();
    --m_left;
    return std::exchange(m_next, m_next + m_blockSize);
  }

  // Takes every block back at once; the chunks stay for the next search.
  void ReleaseAll()
  {
    m_free = nullptr;
    m_used = 0;
    m_left = 0;
  }

private:
  void NextChunk()
  {
    if (m_used == m_chunks.size())
    {
      void* chunk = m_pool->Alloc(kChunkBytes);
      if (!chunk)
        throw std::bad_alloc();
      m_chunks.push_back(chunk);
    }
    m_next = static_cast<char*>(m_chunks[m_used++]);
    m_left = kChunkBytes / m_blockSize;
  }
  bool Owns(const void* block) const
  {
    const auto* at = static_cast<const char*>(block);
    for (void* chunk : m_chunks)
    {
      const auto* first = static_cast<const char*>(chunk);
      if (at >= first && at < first + kChunkBytes)
        return true;
    }
    return false;
  }

  CMemPool* m_pool;
  std::size_t m_blockSize;
  std::vector<void*, PoolAllocator<void*>> m_chunks;
  std::size_t m_used = 0; // chunks carved so far
  char* m_next = nullptr;
  std::size_t m_left = 0;
  void* m_free = nullptr;
};

using NodeSet = ky_hash_map<GridPos, Node*, PosHash>;

// An entry of the open list: the node and its f, which never changes while
// the node is on the list, kept beside it so that sifting reads no node.
struct HeapEntry
{
  float f;
  Node* node;
};
using HeapList = std::vector<HeapEntry, PoolAllocator<HeapEntry>>;

// What the two sets hold for the cells of a 256 x 256 window from (0, 0),
// one byte per cell: most look-ups of a search then need no set at all. The
// sets stay the truth; for a cell outside the window both marks are set, so
// the sets are asked.
class CellMarks
{
public:
  static constexpr unsigned char kOpen = 1;
  static constexpr unsigned char kClosed = 2;

  explicit CellMarks(CMemPool* pool) : m_pool(pool), m_marks(static_cast<unsigned char*>(pool->Alloc(kCells)))
  {
    if (!m_marks)
      throw std::bad_alloc();
  }
  ~CellMarks() { m_pool->Free(m_marks); }
  CellMarks(const CellMarks&) = delete;
  CellMarks& operator=(const CellMarks&) = delete;

  static bool Inside(const GridPos& p)
  {
    return static_cast<std::uint32_t>(p.x) < kSide && static_cast<std::uint32_t>(p.y) < kSide;
  }
  unsigned char Get(const GridPos& p) const { return Inside(p) ? m_marks[Index(p)] : kOpen | kClosed; }
  void Set(const GridPos& p, unsigned char mark)
  {
    if (!Inside(p))
      return;
    m_marks[Index(p)] |= mark;
    m_low = GridPos{std::min(m_low.x, p.x), std::min(m_low.y, p.y)};
    m_high = GridPos{std::max(m_high.x, p.x), std::max(m_high.y, p.y)};
  }
  void Unset(const GridPos& p, unsigned char mark)
  {
    if (Inside(p))
      m_marks[Index(p)] &= static_cast<unsigned char>(~mark);
  }
  // Clears the rectangle of the cells marked since the last clearing.
  void ClearAll()
  {
    for (std::int32_t y = m_low.y; y <= m_high.y; ++y)
      std::memset(m_marks + Index(GridPos{m_low.x, y}), 0, static_cast<std::size_t>(m_high.x - m_low.x + 1));
    m_low = GridPos{kSide, kSide};
    m_high = GridPos{-1, -1};
  }

private:
  static constexpr std::int32_t kSide = 256;
  static constexpr std::size_t kCells = std::size_t(kSide) * kSide;
  static std::size_t Index(const GridPos& p) { return static_cast<std::size_t>(p.y) * kSide + p.x; }

  CMemPool* m_pool;
  unsigned char* m_marks;
  GridPos m_low{kSide, kSide};
  GridPos m_high{-1, -1};
};

// The size of a set's element, for the allocator that serves them.
constexpr std::size_t kSetEntrySize = sizeof(void*) + sizeof(std::uint32_t) + sizeof(GridPos) + sizeof(Node*);
}

struct CPathSearchState
{
  SmartPtr<CMemPool> pool = GetPathSearchPool();
  ChunkAllocator nodeBlocks{pool.Get(), sizeof(Node)};
  ChunkAllocator entryBlocks{pool.Get(), kSetEntrySize};
  GridPos target;
  HeapList heap{PoolAllocator<HeapEntry>(pool.Get())};
  NodeSet open{kSetBuckets, 0.75, &entryBlocks};
  NodeSet closed{kSetBuckets, 0.75, &entryBlocks};
  CellMarks marks{pool.Get()};

  CPathSearchState() { heap.reserve(kHeapReserve); }
  ~CPathSearchState() { Release(); }

  float Estimate(std::int32_t x, std::int32_t y) const
  {
    const std::int64_t dx = x - target.x;
    const std::int64_t dy = y - target.y;
    return FastSqrt(static_cast<float>(dx * dx + dy * dy));
  }

  Node* NewNode(std::int32_t x, std::int32_t y, float g, Node* parent)
  {
    Node* node = static_cast<Node*>(nodeBlocks.Take());
    node->x = x;
    node->y = y;
    node->g = g;
    node->f = g + Estimate(x, y);
    node->parent = parent ? parent : node;
    return node;
  }

  void Release()
  {
    nodeBlocks.ReleaseAll(); // every node lives until the search ends
    heap.clear();
    open.Clear();
    closed.Clear();
    marks.ClearAll();
  }

  void AddOpen(const GridPos& pos, Node* node)
  {
    if (open.Insert(pos, node).second)
      marks.Set(pos, CellMarks::kOpen);
  }

  void RemoveOpen(const GridPos& pos)
  {
    if (marks.Get(pos) & CellMarks::kOpen)
    {
      open.EraseKey(pos);
      marks.Unset(pos, CellMarks::kOpen);
    }
  }

  void SiftUp(std::size_t at, HeapEntry entry)
  {
    while (at > 0)
    {
      const std::size_t parent = (at - 1) / 2;
      if (!(entry.f < heap[parent].f))
        break;
      heap[at] = heap[parent];
      at = parent;
    }
    heap[at] = entry;
  }

  void Push(Node* node)
  {
    heap.push_back(HeapEntry{node->f, node});
    SiftUp(heap.size() - 1, heap.back());
  }

  // Takes the root; the hole sinks to a leaf through the smaller child (the
  // right one on a tie) and the former last node fills it from there.
  Node* Pop()
  {
    Node* top = heap.front().node;
    const HeapEntry last = heap.back();
    heap.pop_back();
    const std::size_t count = heap.size();
    if (count == 0)
      return top;
    std::size_t hole = 0;
    for (;;)
    {
      const std::size_t left = 2 * hole + 1;
      const std::size_t right = left + 1;
      if (left >= count)
        break;
      const std::size_t child = right < count && !(heap[left].f < heap[right].f) ? right : left;
      heap[hole] = heap[child];
      hole = child;
    }
    SiftUp(hole, last);
    return top;
  }

  void Expand(Node* node, IPathFinder& finder)
  {
    const GridPos from{node->parent->x, node->parent->y};
    for (const Neighbour& n : kNeighbours)
    {
      const GridPos pos{node->x + n.dx, node->y + n.dy};
      if (pos == from)
        continue;
      const int cost = finder.GetCellCost(pos);
      if (cost == 0 && !(pos == target))
        continue;
      const float g = node->g + static_cast<float>(cost) + n.extra;
      const unsigned char mark = marks.Get(pos);
      auto done = mark & CellMarks::kClosed ? closed.Find(pos) : closed.end();
      if (done != closed.end())
      {
        // Reopened by a strictly cheaper route; an open entry of the
        // position, if any, stays as it is.
        if (!(done->second->g > g))
          continue;
        Node* next = NewNode(pos.x, pos.y, g, node);
        AddOpen(pos, next);
        Push(next);
        continue;
      }
      // An open position is never improved.
      if ((mark & CellMarks::kOpen) && (CellMarks::Inside(pos) || open.Contains(pos)))
        continue;
      Node* next = NewNode(pos.x, pos.y, g, node);
      AddOpen(pos, next);
      Push(next);
    }
    Close(node);
  }

  void Close(Node* node)
  {
    const GridPos pos{node->x, node->y};
    auto inserted = closed.Insert(pos, node);
    if (inserted.second)
    {
      marks.Set(pos, CellMarks::kClosed);
      return;
    }
    Node* entry = inserted.first->second;
    if (node->g < entry->g)
    {
      entry->f = node->f;
      entry->g = node->g;
      entry->parent = node->parent;
    }
  }

  void BuildPath(std::vector<CPathSearch::Step>& path, Node* end, IPathFinder& finder, bool keepStart,
                 bool enterDestination)
  {
    for (Node* node = end;; node = node->parent)
    {
      path.push_back(CPathSearch::Step{node->x, node->y, finder.GetCellCost(GridPos{node->x, node->y})});
      if (node->parent == node)
        break;
    }
    if (!keepStart)
      path.erase(path.begin());
    if (!path.empty())
    {
      path.front().cost = 0;
      for (std::size_t i = 1; i < path.size(); ++i)
        path[i].cost += path[i - 1].cost;
    }
    if (!enterDestination && !path.empty())
      path.pop_back();
  }
};

CPathSearch::CPathSearch() : m_state(std::make_unique<CPathSearchState>()) {}

CPathSearch::~CPathSearch() = default;

bool CPathSearch::FindPath(std::vector<Step>& path, IPathFinder& finder, const GridPos& start,
                           const GridPos& destination, bool keepStart, bool enterDestination)
{
  path.clear();
  if (start == destination)
    return false;
  if (enterDestination && finder.GetCellCost(destination) == 0)
    return false;
  CPathSearchState& s = *m_state;
  s.Release();
  s.target = start;
  Node* root = s.NewNode(destination.x, destination.y, 0.0f, nullptr);
  s.AddOpen(destination, root);
  s.Push(root);
  while (!s.heap.empty())
  {
    Node* node = s.Pop();
    const GridPos pos{node->x, node->y};
    s.RemoveOpen(pos);
    if (pos == s.target)
    {
      s.BuildPath(path, node, finder, keepStart, enterDestination);
      s.Release();
      return true;
    }
    s.Expand(node, finder);
  }
  s.Release();
  return false;
}

SmartPtr<CMemPool> GetPathSearchPool()
{
  std::lock_guard lock(g_poolLock);
  if (!g_pool)
    g_pool.Reset(new CMemPool(4096, 0x4000, 64));
  return g_pool;
}

void ReleasePathSearchPool()
{
  std::lock_guard lock(g_poolLock);
  g_pool.Reset();
}
