#pragma once

#include <cstddef>

// An allocator object that strings and containers may carry instead of the
// general heap (the memory pools are such objects). Blocks come back
// zero-filled.
class IKyAllocator
{
public:
  virtual ~IKyAllocator() = default;
  // A block for count elements of elementSize bytes, on behalf of owner.
  virtual void* Allocate(std::size_t count, std::size_t elementSize, const void* owner) = 0;
  virtual void Free(void* block) = 0;
};
