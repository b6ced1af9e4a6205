#include "Base/CPathSearch.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Containers/ky_hash_map.h"
#include "Base/FastSqrt.h"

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

// The two sets for the cells of a 256 x 256 window from (0, 0): a byte per
// cell says whether the cell is open and whether it is closed, and a closed
// cell's node sits beside it, so a search on a map that fits the window needs
// no hash look-up at all. Cells outside the window live in the hash sets.
// The node of a cell is only read while its closed mark is set, so only the
// marks are cleared between searches.
class CellWindow
{
public:
  static constexpr unsigned char kOpen = 1;
  static constexpr unsigned char kClosed = 2;

  explicit CellWindow(CMemPool* pool)
      : m_pool(pool), m_marks(static_cast<unsigned char*>(pool->Alloc(kCells))),
        m_nodes(static_cast<Node**>(pool->Alloc(kCells * sizeof(Node*))))
  {
    if (!m_marks || !m_nodes)
    {
      pool->Free(m_marks);
      pool->Free(m_nodes);
      throw std::bad_alloc();
    }
  }
  ~CellWindow()
  {
    m_pool->Free(m_nodes);
    m_pool->Free(m_marks);
  }
  CellWindow(const CellWindow&) = delete;
  CellWindow& operator=(const CellWindow&) = delete;

  static bool Inside(const GridPos& p)
  {
    return static_cast<std::uint32_t>(p.x) < kSide && static_cast<std::uint32_t>(p.y) < kSide;
  }
  static std::size_t Index(const GridPos& p) { return static_cast<std::size_t>(p.y) * kSide + p.x; }

  // The cell at index i of a position inside the window.
  unsigned char Marks(std::size_t i) const { return m_marks[i]; }
  Node* ClosedNode(std::size_t i) const { return m_nodes[i]; }
  void SetOpen(const GridPos& p, std::size_t i)
  {
    Touch(p);
    m_marks[i] |= kOpen;
  }
  void UnsetOpen(std::size_t i) { m_marks[i] &= static_cast<unsigned char>(~kOpen); }
  void SetClosed(const GridPos& p, std::size_t i, Node* node)
  {
    Touch(p);
    m_marks[i] |= kClosed;
    m_nodes[i] = node;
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

  void Touch(const GridPos& p)
  {
    m_low = GridPos{std::min(m_low.x, p.x), std::min(m_low.y, p.y)};
    m_high = GridPos{std::max(m_high.x, p.x), std::max(m_high.y, p.y)};
  }

  CMemPool* m_pool;
  unsigned char* m_marks;
  Node** m_nodes;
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
  CellWindow window{pool.Get()};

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
    window.ClearAll();
  }

  void AddOpen(const GridPos& pos, Node* node)
  {
    if (CellWindow::Inside(pos))
      window.SetOpen(pos, CellWindow::Index(pos));
    else
      open.Insert(pos, node);
  }

  void RemoveOpen(const GridPos& pos)
  {
    if (CellWindow::Inside(pos))
      window.UnsetOpen(CellWindow::Index(pos));
    else
      open.EraseKey(pos);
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
      if (CellWindow::Inside(pos))
      {
        const std::size_t i = CellWindow::Index(pos);
        const unsigned char mark = window.Marks(i);
        // A closed position is reopened by a strictly cheaper route (an open
        // entry of it, if any, stays as it is); an open one is never improved.
        if (mark & CellWindow::kClosed ? !(window.ClosedNode(i)->g > g) : (mark & CellWindow::kOpen) != 0)
          continue;
        window.SetOpen(pos, i);
        Push(NewNode(pos.x, pos.y, g, node));
        continue;
      }
      auto done = closed.Find(pos);
      if (done != closed.end() ? !(done->second->g > g) : open.Contains(pos))
        continue;
      Node* next = NewNode(pos.x, pos.y, g, node);
      open.Insert(pos, next);
      Push(next);
    }
    Close(node);
  }

  void Close(Node* node)
  {
    const GridPos pos{node->x, node->y};
    Node* entry = nullptr;
    if (CellWindow::Inside(pos))
    {
      const std::size_t i = CellWindow::Index(pos);
      if (!(window.Marks(i) & CellWindow::kClosed))
      {
        window.SetClosed(pos, i, node);
        return;
      }
      entry = window.ClosedNode(i);
    }
    else
    {
      auto inserted = closed.Insert(pos, node);
      if (inserted.second)
        return;
      entry = inserted.first->second;
    }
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
  {
    g_pool.Reset(new CMemPool(4096, 0x4000, 64));
    CGlobalServices::Started("PathSearchPool", &ReleasePathSearchPool);
  }
  return g_pool;
}

void ReleasePathSearchPool()
{
  std::lock_guard lock(g_poolLock);
  g_pool.Reset();
}
