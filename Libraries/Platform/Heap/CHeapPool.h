#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

// A memory pool over the C++ allocator. Blocks up to the pool's block size
// come from pages carved into fixed slots; larger blocks are allocated one by
// one. Every block comes zero-filled; destroying the pool frees every block.
// Pools register themselves so that they can be walked for a usage report.
class CHeapPool
{
public:
  struct Usage
  {
    std::uintptr_t handle = 0;   // the pool's identity in reports
    std::size_t size = 0;        // bytes taken from the system
    std::size_t used = 0;        // bytes handed out and not freed
    std::size_t allocations = 0; // blocks handed out and not freed
    std::uint32_t pageSize = 0;
    std::uint32_t advance = 0;   // bytes set up at once, the pool's floor
    std::uint32_t blockSize = 0; // the fixed slot size asked for
  };

  // pageSize: bytes carved per page; advance: bytes set up at once, which
  // the pool never drops below; blockSize: the fixed slot size.
  CHeapPool(std::uint32_t pageSize, std::uint32_t advance, std::uint32_t blockSize);
  ~CHeapPool();
  CHeapPool(const CHeapPool&) = delete;
  CHeapPool& operator=(const CHeapPool&) = delete;

  // A zero-filled block of the size (a size of 0 gives a valid block too);
  // null only when the size cannot be represented.
  void* Alloc(std::size_t size);
  // The same block left as it comes, for a caller that writes every byte
  // before it reads any (an unpacked picture).
  void* AllocUncleared(std::size_t size);
  // Returns a block of this pool; null does nothing.
  void Free(void* block);
  Usage Walk() const;

  // Every live pool in the order of creation, each walked under its lock.
  static void ForEach(const std::function<void(const Usage&)>& visit);

private:
  struct Header;
  struct Page;

  void AddPageLocked();
  Header* TakeSlotLocked();
  void* AllocLargeLocked(std::size_t size, bool clear);
  void* AllocBlock(std::size_t size, bool clear);

  mutable std::mutex m_lock;
  std::size_t m_slotSize;
  std::size_t m_pageBytes;
  std::uint32_t m_pageSize;
  std::uint32_t m_advance;
  std::uint32_t m_blockSize;
  Page* m_pages = nullptr;
  Header* m_freeSlots = nullptr;
  // The page whose slots are being handed out for the first time, how far,
  // and how many pages after it have not been started.
  Page* m_carvePage = nullptr;
  std::size_t m_carveOffset = 0;
  std::size_t m_uncarvedPages = 0;
  Header* m_large = nullptr;
  std::size_t m_pageCount = 0;
  std::size_t m_largeBytes = 0;
  std::size_t m_used = 0;
  std::size_t m_allocations = 0;
};
