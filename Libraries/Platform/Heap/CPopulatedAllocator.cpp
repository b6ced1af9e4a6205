#include "Platform/Heap/CPopulatedAllocator.h"

#include <cstdlib>
#include <sys/mman.h>

void* AllocatePopulated(std::size_t bytes)
{
  if (bytes < kPopulatedLeast)
    return std::malloc(bytes == 0 ? 1 : bytes);
  void* block =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void FreePopulated(void* block, std::size_t bytes) noexcept
{
  if (!block)
    return;
  if (bytes < kPopulatedLeast)
    std::free(block);
  else
    munmap(block, bytes);
}
