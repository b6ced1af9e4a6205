#pragma once

#include "Base/Containers/IKyAllocator.h"
#include "Platform/Heap/CHeapPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// A memory pool of the program: zero-filled blocks of any size, freed one by
// one or all together when the pool goes. Strings and containers use it as
// their allocator object.
class CMemPool : public IKyAllocator
{
public:
  // The page size, the amount set up in advance (also the pool's floor) and
  // the fixed block size.
  CMemPool(std::uint32_t pageSize, std::uint32_t advance, std::uint32_t blockSize);
  ~CMemPool() override;
  CMemPool(const CMemPool&) = delete;
  CMemPool& operator=(const CMemPool&) = delete;

  void* Alloc(std::size_t size);
  // A block left as it comes, for a caller that writes every byte before it
  // reads any.
  void* AllocUncleared(std::size_t size);
  // What the pool was made with, what it took from the system and what it
  // has handed out and not had back.
  CHeapPool::Usage GetUsage() const;
  void Free(void* block) override;
  // Housekeeping of the pool's pages; callers use no result. Our pages
  // return to the heap as they empty, so there is nothing left to do.
  void Compact() {}
  // count elements of elementSize bytes; null when the product overflows.
  void* Allocate(std::size_t count, std::size_t elementSize, const void* owner) override;

private:
  std::unique_ptr<CHeapPool> m_pool;
};
