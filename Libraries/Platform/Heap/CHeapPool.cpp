#include "Platform/Heap/CHeapPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace
{
constexpr std::size_t kAlign = 16;

std::size_t RoundUp(std::size_t n)
{
  return (n + kAlign - 1) / kAlign * kAlign;
}

// Never destroyed: pools held by other static objects leave it at exit.
std::mutex& PoolRegistryLock()
{
  static auto* lock = new std::mutex;
  return *lock;
}
std::vector<CHeapPool*>& PoolRegistry()
{
  static auto* pools = new std::vector<CHeapPool*>;
  return *pools;
}
}

// Lies in front of every block: the links of a large block (or of a free
// slot), the size asked for, and whether the block is a slot.
struct CHeapPool::Header
{
  Header* prev;
  Header* next;
  std::size_t size;
  std::size_t isSlot;
};

struct CHeapPool::Page
{
  Page* next;
  std::size_t pad;
};

CHeapPool::CHeapPool(std::uint32_t pageSize, std::uint32_t advance, std::uint32_t blockSize)
    : m_slotSize(RoundUp(sizeof(Header) + std::max<std::uint32_t>(blockSize, 1))), m_pageSize(pageSize),
      m_advance(advance), m_blockSize(blockSize)
{
  m_pageBytes = std::max<std::size_t>(RoundUp(pageSize), m_slotSize);
  {
    std::lock_guard lock(m_lock);
    for (std::size_t set = 0; set < advance; set += m_pageBytes)
      AddPageLocked();
  }
  std::lock_guard lock(PoolRegistryLock());
  PoolRegistry().push_back(this);
}

CHeapPool::~CHeapPool()
{
  {
    std::lock_guard lock(PoolRegistryLock());
    std::erase(PoolRegistry(), this);
  }
  while (m_large)
  {
    Header* next = m_large->next;
    std::free(m_large);
    m_large = next;
  }
  while (m_pages)
  {
    Page* next = m_pages->next;
    ::operator delete(m_pages);
    m_pages = next;
  }
}

// A page's slots are carved one at a time as they are first asked for, so
// that the pages set up in advance are not written (and their memory not
// touched) before they are used.
void CHeapPool::AddPageLocked()
{
  auto* page = static_cast<Page*>(::operator new(sizeof(Page) + m_pageBytes));
  page->next = m_pages;
  m_pages = page;
  ++m_pageCount;
  ++m_uncarvedPages;
}

CHeapPool::Header* CHeapPool::TakeSlotLocked()
{
  if (Header* slot = m_freeSlots)
  {
    m_freeSlots = slot->next;
    return slot;
  }
  if (!m_carvePage || m_carveOffset + m_slotSize > m_pageBytes)
  {
    // The pages not carved yet follow the one being carved in the list;
    // a page added now goes to its head.
    if (m_uncarvedPages == 0)
    {
      AddPageLocked();
      m_carvePage = m_pages;
    }
    else
    {
      m_carvePage = m_carvePage ? m_carvePage->next : m_pages;
    }
    --m_uncarvedPages;
    m_carveOffset = 0;
  }
  auto* slot = reinterpret_cast<Header*>(reinterpret_cast<char*>(m_carvePage + 1) + m_carveOffset);
  m_carveOffset += m_slotSize;
  slot->isSlot = 1;
  return slot;
}

void* CHeapPool::AllocLargeLocked(std::size_t size, bool clear)
{
  if (size > std::numeric_limits<std::size_t>::max() - sizeof(Header))
    return nullptr;
  // Zero-filled by the C library when asked: a large block comes as fresh
  // pages that are zero already, which a fill of our own would touch one by
  // one.
  auto* header = static_cast<Header*>(clear ? std::calloc(1, sizeof(Header) + size)
                                            : std::malloc(sizeof(Header) + size));
  if (!header)
    return nullptr;
  header->prev = nullptr;
  header->next = m_large;
  header->isSlot = 0;
  if (m_large)
    m_large->prev = header;
  m_large = header;
  m_largeBytes += size;
  return header;
}

void* CHeapPool::Alloc(std::size_t size)
{
  return AllocBlock(size, true);
}

void* CHeapPool::AllocUncleared(std::size_t size)
{
  return AllocBlock(size, false);
}

void* CHeapPool::AllocBlock(std::size_t size, bool clear)
{
  std::lock_guard lock(m_lock);
  Header* header = nullptr;
  if (size <= m_slotSize - sizeof(Header))
  {
    header = TakeSlotLocked();
  }
  else if (!(header = static_cast<Header*>(AllocLargeLocked(size, clear))))
  {
    return nullptr;
  }
  header->size = size;
  ++m_allocations;
  m_used += size;
  void* block = header + 1;
  if (header->isSlot && clear)
    std::memset(block, 0, size);
  return block;
}

void CHeapPool::Free(void* block)
{
  if (!block)
    return;
  std::lock_guard lock(m_lock);
  Header* header = static_cast<Header*>(block) - 1;
  --m_allocations;
  m_used -= header->size;
  if (header->isSlot)
  {
    header->next = m_freeSlots;
    m_freeSlots = header;
    return;
  }
  if (header->prev)
    header->prev->next = header->next;
  else
    m_large = header->next;
  if (header->next)
    header->next->prev = header->prev;
  m_largeBytes -= header->size;
  std::free(header);
}

CHeapPool::Usage CHeapPool::Walk() const
{
  std::lock_guard lock(m_lock);
  Usage usage;
  usage.handle = reinterpret_cast<std::uintptr_t>(this);
  usage.size = m_pageCount * m_pageBytes + m_largeBytes;
  usage.used = m_used;
  usage.allocations = m_allocations;
  usage.pageSize = m_pageSize;
  usage.advance = m_advance;
  usage.blockSize = m_blockSize;
  return usage;
}

void CHeapPool::ForEach(const std::function<void(const Usage&)>& visit)
{
  std::vector<Usage> usages;
  {
    std::lock_guard lock(PoolRegistryLock());
    for (const CHeapPool* pool : PoolRegistry())
      usages.push_back(pool->Walk());
  }
  for (const Usage& usage : usages)
    visit(usage);
}
