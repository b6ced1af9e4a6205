#include "Platform/Heap/CPopulatedAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t, CPopulatedAllocator<std::uint8_t>>;

// Blocks on both sides of the mapping's threshold come zeroed, hold what is
// written to their last byte and go back the way they came: a vector grown
// across the threshold and shrunk back releases each block by its own size.
TEST(PopulatedAllocator, BlocksOnBothSidesOfTheThresholdAreZeroedAndGoBack)
{
  const std::size_t sizes[] = {2, kPopulatedLeast - 1, kPopulatedLeast, 640 * 480, 3 * 1024 * 1024 + 7};
  for (const std::size_t size : sizes)
  {
    SCOPED_TRACE(size);
    Bytes bytes(size);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
    bytes.back() = 0xA5;
    bytes.front() = 0x5A;
    Bytes copy = bytes;
    EXPECT_EQ(copy.back(), 0xA5);
    EXPECT_EQ(copy.front(), 0x5A);
  }
  Bytes growing;
  for (const std::size_t size : sizes)
  {
    growing.resize(size, 7);
    EXPECT_EQ(growing.back(), 7);
  }
  growing.resize(1);
  growing.shrink_to_fit();
  EXPECT_EQ(growing.front(), 7);
}

TEST(PopulatedAllocator, AnImpossibleSizeThrows)
{
  CPopulatedAllocator<std::uint32_t> allocator;
  EXPECT_THROW(allocator.allocate(static_cast<std::size_t>(-1) / 2), std::bad_array_new_length);
}
