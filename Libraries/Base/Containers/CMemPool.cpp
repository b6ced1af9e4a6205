/*
 * Passes allocation, freeing and usage queries to the one CHeapPool it owns, adding an overflow
 * check for array requests.
 */
#include "Base/Containers/CMemPool.h"

#include "Platform/Heap/CHeapPool.h"

#include <limits>

CMemPool::CMemPool(std::uint32_t pageSize, std::uint32_t advance, std::uint32_t blockSize)
    : m_pool(std::make_unique<CHeapPool>(pageSize, advance, blockSize))
{
}

CMemPool::~CMemPool() = default;

void* CMemPool::Alloc(std::size_t size)
{
  return m_pool->Alloc(size);
}

void* CMemPool::AllocUncleared(std::size_t size)
{
  return m_pool->AllocUncleared(size);
}

CHeapPool::Usage CMemPool::GetUsage() const
{
  return m_pool->Walk();
}

void CMemPool::Free(void* block)
{
  m_pool->Free(block);
}

void* CMemPool::Allocate(std::size_t count, std::size_t elementSize, const void*)
{
  // Dividing the limit avoids forming a product that wraps: with 64-bit sizes and 16-byte
  // elements, count 2^60 is refused and 2^60 - 1 passes. The zero test guards the division.
  if (elementSize != 0 && count > std::numeric_limits<std::size_t>::max() / elementSize)
    return nullptr;
  return Alloc(count * elementSize);
}
