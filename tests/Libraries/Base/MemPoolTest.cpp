/*
 * Checks the memory pool: blocks come zero-filled and do not overlap, whether they are small slots
 * or large blocks, and freed memory can be used again. The tests fill blocks with a nonzero
 * pattern before freeing them, so that a reused block that was not cleared would show. The last
 * test writes the memory report to a log file and looks for its parts in order.
 */
#include "Base/CLogFile.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Containers/MemoryLog.h"

#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

TEST(MemPool, HandsOutZeroFilledBlocksOfAnySizeAgainAndAgain)
{
  CMemPool pool(4096, 0x4000, 64);
  // The sizes lie on both sides of 64, the pool's third argument, and go up to 1 MB, far beyond a
  // 4096-byte page. Size 0 must give a block too.
  const std::size_t sizes[] = {0, 1, 48, 63, 64, 65, 4096, 100000, std::size_t{1} << 20};
  for (int round = 0; round < 2; ++round)
  {
    std::vector<unsigned char*> blocks;
    for (std::size_t size : sizes)
    {
      auto* block = static_cast<unsigned char*>(pool.Alloc(size));
      ASSERT_NE(block, nullptr) << size;
      EXPECT_TRUE(std::all_of(block, block + size, [](unsigned char c) { return c == 0; })) << size;
      std::memset(block, 0xAB, size); // dirty it for the next round
      blocks.push_back(block);
    }
    // Distinct blocks that do not overlap.
    for (std::size_t i = 0; i < blocks.size(); ++i)
      for (std::size_t j = i + 1; j < blocks.size(); ++j)
        EXPECT_TRUE(blocks[i] + sizes[i] <= blocks[j] || blocks[j] + sizes[j] <= blocks[i]);
    for (unsigned char* block : blocks)
      pool.Free(block);
  }
  pool.Free(nullptr);

  // As an allocator object: element counts, and an overflowing request.
  void* elements = pool.Allocate(10, 12, nullptr);
  ASSERT_NE(elements, nullptr);
  // The byte count would not fit in size_t, so the pool has to answer null rather than use a
  // wrapped product.
  EXPECT_EQ(pool.Allocate(SIZE_MAX / 2, 4, nullptr), nullptr);
  pool.Free(elements);
}

// Blocks handed out uncleared and dirtied, then freed: the cleared blocks
// that take their places (slots and large blocks alike) still come zero.
TEST(MemPool, UnclearedBlocksLeaveTheClearedOnesAfterThemZero)
{
  CMemPool pool(4096, 0x4000, 64);
  const std::size_t sizes[] = {1, 48, 63, 65, 4096, 100000};
  for (std::size_t size : sizes)
  {
    auto* uncleared = static_cast<unsigned char*>(pool.AllocUncleared(size));
    ASSERT_NE(uncleared, nullptr) << size;
    std::memset(uncleared, 0xCD, size);
    // Freed before the next request of the same size, so that the pool can hand the dirty memory
    // straight back.
    pool.Free(uncleared);
    auto* cleared = static_cast<unsigned char*>(pool.Alloc(size));
    ASSERT_NE(cleared, nullptr) << size;
    EXPECT_TRUE(std::all_of(cleared, cleared + size, [](unsigned char c) { return c == 0; })) << size;
    pool.Free(cleared);
  }
  EXPECT_EQ(pool.GetUsage().allocations, 0u);
  EXPECT_EQ(pool.GetUsage().used, 0u);
}

TEST(MemPool, SlotsFillThePagesSetUpInAdvanceAndThePagesAddedAfterThem)
{
  // Three pages in advance of about 85 slots each; 400 slots run on into
  // new pages, and the slots given back are handed out again.
  CMemPool pool(4096, 3 * 4096, 16);
  std::vector<unsigned char*> blocks;
  for (int round = 0; round < 2; ++round)
  {
    // The first round takes 400 slots and the second just 200, as half of them were kept.
    while (blocks.size() < 400)
    {
      auto* block = static_cast<unsigned char*>(pool.Alloc(16));
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(std::all_of(block, block + 16, [](unsigned char c) { return c == 0; }));
      std::memset(block, 0xCD, 16);
      blocks.push_back(block);
    }
    // Once sorted by address, comparing neighbours is enough to rule out overlaps among all 400.
    std::vector<unsigned char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
      ASSERT_LE(sorted[i - 1] + 16, sorted[i]) << "slots overlap";
    std::vector<unsigned char*> kept;
    // Freeing every other slot leaves gaps between used ones, so the next round has to fit new
    // slots around live data.
    for (std::size_t i = 0; i < blocks.size(); ++i)
      if (i % 2 == 0)
        pool.Free(blocks[i]);
      else
        kept.push_back(blocks[i]);
    blocks = kept;
  }
  for (unsigned char* block : blocks)
    pool.Free(block);
}

TEST(MemPool, MemoryLogReportsHeapAndPools)
{
  zvtest::TempDir dir;
  const auto path = dir / "memory.log";
  zvtest::WriteFile(path, "");
  CMemPool pool(4096, 0x4000, 64);
  // Stays allocated until the report is written, because the expected pool line counts one
  // allocation of 3000 bytes.
  void* kept = pool.Alloc(3000);
  {
    // The file is created above because the log does not create one itself.
    CLogFile log(path.string().c_str());
    WriteMemoryLog(log);
  }
  pool.Free(kept);
  const std::string report = zvtest::ReadFile(path);
  const char* expected[] = {"\n---- Start of memory log ----\n",
                            "Heap Walk...",
                            "*Heap handle: 0x",
                            "Total: ",
                            "Pool list...",
                            " used:     3000 alloc:        1 page:  4k",
                            "\n---- End of memory log ----\n"};
  std::size_t at = 0;
  for (const char* piece : expected)
  {
    // Each search starts where the last piece was found, so a piece that appears only earlier in
    // the report fails the test.
    const std::size_t found = report.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << report;
    at = found;
  }
}
