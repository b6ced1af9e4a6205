#pragma once

#include <cstddef>
#include <new>

// The allocator's untyped halves: a block of bytes (null when the system
// refuses it) and its release, told the same size.
void* AllocatePopulated(std::size_t bytes);
void FreePopulated(void* block, std::size_t bytes) noexcept;
// The bytes from which a block is a mapping of its own.
// The C library maps blocks of this size and more on their own as well.
constexpr std::size_t kPopulatedLeast = 128 * 1024;

// An allocator for large buffers written whole soon after they are made (a
// display's frames, a clip's pixels): a block of kPopulatedLeast bytes or more is a
// mapping of its own whose pages the system makes present in one request,
// instead of one fault each at its first write (several microseconds a page
// on a virtual machine, which a 640 x 480 frame pays 75 times). Its pages
// come zeroed. Smaller blocks come from the general heap.
template <class T> class CPopulatedAllocator
{
public:
  using value_type = T;

  CPopulatedAllocator() noexcept = default;
  template <class U> CPopulatedAllocator(const CPopulatedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count)
  {
    if (count > static_cast<std::size_t>(-1) / sizeof(T))
      throw std::bad_array_new_length();
    void* block = AllocatePopulated(count * sizeof(T));
    if (!block)
      throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t count) noexcept { FreePopulated(block, count * sizeof(T)); }

  template <class U> bool operator==(const CPopulatedAllocator<U>&) const noexcept { return true; }
};
