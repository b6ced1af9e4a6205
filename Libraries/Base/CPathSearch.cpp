#include "Base/CPathSearch.h"

#include "Base/CMemPool.h"
#include "Base/FastSqrt.h"
#include "Base/ky_hash_map.h"

#include <mutex>
#include <new>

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

std::mutex g_poolLock;
SmartPtr<CMemPool> g_pool;

using NodeSet = ky_hash_map<GridPos, Node*, PosHash>;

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

using NodeList = std::vector<Node*, PoolAllocator<Node*>>;
}

struct CPathSearchState
{
  SmartPtr<CMemPool> pool = GetPathSearchPool();
  GridPos target;
  NodeList heap{PoolAllocator<Node*>(pool.Get())};
  NodeSet open{kSetBuckets, 0.75};
  NodeSet closed{kSetBuckets, 0.75};
  NodeList nodes{PoolAllocator<Node*>(pool.Get())}; // every node of the running search

  CPathSearchState()
  {
    heap.reserve(kHeapReserve);
    nodes.reserve(kHeapReserve);
  }
  ~CPathSearchState() { Release(); }

  float Estimate(std::int32_t x, std::int32_t y) const
  {
    const std::int64_t dx = x - target.x;
    const std::int64_t dy = y - target.y;
    return FastSqrt(static_cast<float>(dx * dx + dy * dy));
  }

  Node* NewNode(std::int32_t x, std::int32_t y, float g, Node* parent)
  {
    void* memory = pool->Alloc(sizeof(Node));
    if (!memory)
      throw std::bad_alloc();
    Node* node = static_cast<Node*>(memory);
    nodes.push_back(node);
    node->x = x;
    node->y = y;
    node->g = g;
    node->f = g + Estimate(x, y);
    node->parent = parent ? parent : node;
    return node;
  }

  void Release()
  {
    for (Node* node : nodes)
      pool->Free(node);
    nodes.clear();
    heap.clear();
    open.Clear();
    closed.Clear();
  }

  void SiftUp(std::size_t at)
  {
    Node* node = heap[at];
    while (at > 0)
    {
      const std::size_t parent = (at - 1) / 2;
      if (!(node->f < heap[parent]->f))
        break;
      heap[at] = heap[parent];
      at = parent;
    }
    heap[at] = node;
  }

  void Push(Node* node)
  {
    heap.push_back(node);
    SiftUp(heap.size() - 1);
  }

  // Takes the root; the hole sinks to a leaf through the smaller child (the
  // right one on a tie) and the former last node fills it from there.
  Node* Pop()
  {
    Node* top = heap.front();
    Node* last = heap.back();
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
      const std::size_t child = right < count && !(heap[left]->f < heap[right]->f) ? right : left;
      heap[hole] = heap[child];
      hole = child;
    }
    heap[hole] = last;
    SiftUp(hole);
    return top;
  }

  void Expand(Node* node, IPathFinder& finder)
  {
    for (const Neighbour& n : kNeighbours)
    {
      const GridPos pos{node->x + n.dx, node->y + n.dy};
      if (pos.x == node->parent->x && pos.y == node->parent->y)
        continue;
      const int cost = finder.GetCellCost(pos);
      if (cost == 0 && !(pos == target))
        continue;
      const float g = node->g + static_cast<float>(cost) + n.extra;
      auto done = closed.Find(pos);
      if (done != closed.end())
      {
        if (!(done->second->g > g))
          continue;
      }
      else if (open.Contains(pos))
      {
        continue;
      }
      Node* next = NewNode(pos.x, pos.y, g, node);
      open.Insert(pos, next);
      Push(next);
    }
    Close(node);
  }

  void Close(Node* node)
  {
    const GridPos pos{node->x, node->y};
    auto inserted = closed.Insert(pos, node);
    if (inserted.second)
      return;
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
  s.open.Insert(destination, root);
  s.Push(root);
  while (!s.heap.empty())
  {
    Node* node = s.Pop();
    const GridPos pos{node->x, node->y};
    auto inOpen = s.open.Find(pos);
    if (inOpen != s.open.end())
      s.open.Erase(inOpen);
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
