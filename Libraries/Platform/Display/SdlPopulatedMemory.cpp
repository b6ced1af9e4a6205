/*
 * Supplies SDL's four memory functions on top of the populated allocator, which needs a block's
 * size again when freeing it. Give stores that size and hands SDL the address behind it; Free and
 * Realloc step back to read it. Hence every pointer they receive must have come from these
 * functions.
 */
#include "Platform/Display/SdlPopulatedMemory.h"

#include "Platform/Heap/CPopulatedAllocator.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Each block starts with its size in bytes, header included, so that it goes
// back the way it came; 16 bytes keep the C library's alignment.
constexpr std::size_t kHeader = 16;

void* Give(void* block, std::size_t bytes)
{
  if (!block)
    return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  return static_cast<char*>(block) + kHeader;
}

char* BlockOf(void* memory)
{
  return static_cast<char*>(memory) - kHeader;
}

std::size_t BytesOf(const char* block)
{
  std::size_t bytes = 0;
  std::memcpy(&bytes, block, sizeof bytes);
  return bytes;
}

void* Malloc(std::size_t size)
{
  if (size > static_cast<std::size_t>(-1) - kHeader)
    return nullptr;
  return Give(AllocatePopulated(size + kHeader), size + kHeader);
}

void* Calloc(std::size_t count, std::size_t size)
{
  // Dividing keeps the check itself from overflowing; a zero size skips it and still yields a
  // block holding just the header.
  if (size != 0 && count > (static_cast<std::size_t>(-1) - kHeader) / size)
    return nullptr;
  const std::size_t bytes = count * size + kHeader;
  // A mapping's pages are zero already.
  return Give(bytes < kPopulatedLeast ? std::calloc(1, bytes) : AllocatePopulated(bytes), bytes);
}

void Free(void* memory)
{
  if (memory)
    FreePopulated(BlockOf(memory), BytesOf(BlockOf(memory)));
}

void* Realloc(void* memory, std::size_t size)
{
  if (!memory)
    return Malloc(size);
  if (size > static_cast<std::size_t>(-1) - kHeader)
    return nullptr;
  char* block = BlockOf(memory);
  const std::size_t old = BytesOf(block);
  const std::size_t bytes = size + kHeader;
  // Both totals include the header. Only when old and new are small can the C library resize in
  // place; otherwise the contents move, and if that allocation fails the old block stays valid.
  if (old < kPopulatedLeast && bytes < kPopulatedLeast)
    return Give(std::realloc(block, bytes), bytes);
  void* moved = Malloc(size);
  if (moved)
  {
    std::memcpy(moved, memory, (old < bytes ? old : bytes) - kHeader);
    FreePopulated(block, old);
  }
  return moved;
}
}

bool UsePopulatedMemoryForSdl()
{
  static bool used = false;
  // A block SDL took earlier has no header, so Free would misread it.
  if (!used && SDL_GetNumAllocations() == 0)
    used = SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) == 0;
  return used;
}
