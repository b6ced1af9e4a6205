/*
 * Checks SDL's allocation calls after its memory functions have been replaced, then opens a window
 * and presents one picture. The replacement has to come first, because a block must be released by
 * the same set of functions that made it.
 */
#include "Platform/Display/SdlPopulatedMemory.h"
#include "Platform/Display/CDisplayWindow.h"
#include "Platform/Heap/CPopulatedAllocator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// An empty range counts as a match, so for size 0 the calloc check asks just for a pointer that is
// not null.
bool AllAre(const void* memory, std::size_t bytes, std::uint8_t value)
{
  const auto* begin = static_cast<const std::uint8_t*>(memory);
  return std::all_of(begin, begin + bytes, [value](std::uint8_t b) { return b == value; });
}
}

// SDL's blocks on both sides of the threshold: zeroed by calloc, kept whole
// by realloc up across it and down again, released by free; then a window
// opens and closes over them.
TEST(SdlPopulatedMemory, SdlBlocksCrossTheThresholdWholeAndAWindowOpens)
{
  ASSERT_TRUE(UsePopulatedMemoryForSdl()) << "before SDL's first allocation";
  EXPECT_TRUE(UsePopulatedMemoryForSdl()) << "and for good";
  const std::size_t sizes[] = {0, 100, kPopulatedLeast - 16, kPopulatedLeast, 3 * 1024 * 1024};
  for (const std::size_t size : sizes)
  {
    SCOPED_TRACE(size);
    void* zeroed = SDL_calloc(1, size);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_TRUE(AllAre(zeroed, size, 0));
    SDL_free(zeroed);
    auto* block = static_cast<std::uint8_t*>(SDL_malloc(size + 1));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x3C, size + 1);
    block = static_cast<std::uint8_t*>(SDL_realloc(block, 2 * size + 1));
    ASSERT_NE(block, nullptr);
    // Only the bytes filled before the growth are defined: for size 100, the first 101 of 201.
    EXPECT_TRUE(AllAre(block, size + 1, 0x3C)) << "kept growing";
    block = static_cast<std::uint8_t*>(SDL_realloc(block, 10));
    ASSERT_NE(block, nullptr);
    // Size 0 had one filled byte, so one is compared there; the larger sizes compare all 10.
    EXPECT_TRUE(AllAre(block, std::min<std::size_t>(size + 1, 10), 0x3C)) << "kept shrinking";
    SDL_free(block);
  }
  // The product of count and size does not fit in size_t, so the call must give null.
  EXPECT_EQ(SDL_calloc(static_cast<std::size_t>(-1) / 2, 4), nullptr);
  SDL_free(nullptr);
  std::unique_ptr<CDisplayWindow> window = CDisplayWindow::Open(reinterpret_cast<HWND>(0x51), "memory");
  ASSERT_NE(window, nullptr);
  const std::vector<std::uint8_t> picture(CDisplayWindow::kWidth * CDisplayWindow::kHeight, 1);
  const std::uint32_t colours[256] = {};
  window->PresentIndexed(picture.data(), CDisplayWindow::kWidth, colours);
  window.reset();
}
