/*
 * Checks the life of the numbered memory pools: absent before Create, made once, dropped by
 * Release or by the service owner's EndAll, and kept alive beyond that by a held SmartPtr. The
 * pools are shared by the whole process, so each test ends with them released; the first test
 * relies on that when it expects none at its start.
 */
#include "ImgLib/ImgLibPools.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CGlobalServices.h"

#include <gtest/gtest.h>

TEST(ImgLibPoolsTest, NinePoolsLiveFromCreateToReleaseAndWhileUsersHoldThem)
{
  EXPECT_FALSE(ImgLibPools::Get(ImgLibPools::kIsoImages)) << "nothing before the start";
  ImgLibPools::Create();
  for (int number = 1; number <= ImgLibPools::kCount; ++number)
  {
    SmartPtr<CMemPool> pool = ImgLibPools::Get(number);
    ASSERT_TRUE(pool) << number;
    void* block = pool->Alloc(40);
    ASSERT_NE(block, nullptr) << number;
    pool->Free(block);
  }
  // Valid numbers run from 1 to 9; those just outside give a null pointer instead of failing.
  EXPECT_FALSE(ImgLibPools::Get(0));
  EXPECT_FALSE(ImgLibPools::Get(10));
  SmartPtr<CMemPool> first = ImgLibPools::Get(ImgLibPools::kStartup);
  ImgLibPools::Create();
  EXPECT_EQ(ImgLibPools::Get(ImgLibPools::kStartup), first) << "made once";

  SmartPtr<CMemPool> kept = ImgLibPools::Get(ImgLibPools::kBattle);
  ImgLibPools::Release();
  EXPECT_FALSE(ImgLibPools::Get(ImgLibPools::kBattle));
  EXPECT_EQ(kept.UseCount(), 1) << "a user's copy keeps its pool";
  // The pool must still serve memory after Release. The block goes back before kept, the last
  // reference, leaves scope.
  void* block = kept->Alloc(8);
  EXPECT_NE(block, nullptr);
  kept->Free(block);
}

// The pools keep the place of their making among the services: a later
// Create (the terrain tiles' load, which may run on the start's worker)
// finds them made and announces nothing, so they still end after every
// service started since.
TEST(ImgLibPoolsTest, AnnouncedOnceWhenMade)
{
  // The owner has to exist before Create, so that the announcement reaches it. A second
  // announcement would show up as a third name in the list.
  CGlobalServices owner;
  ImgLibPools::Create();
  CGlobalServices::Started("Later", nullptr);
  ImgLibPools::Create();
  const std::vector<std::string> expected = {"ImgLibPools", "Later"};
  EXPECT_EQ(owner.Names(), expected);
  owner.EndAll();
  EXPECT_FALSE(ImgLibPools::Get(ImgLibPools::kTerrain)) << "released by the owner";
}

TEST(ImgLibPoolsTest, EachPoolHasItsPageSizeAdvanceAndBlockSize)
{
  struct Sizes
  {
    int pool;
    std::uint32_t pageSize, advance, blockSize;
  };
  // Columns are pool number, page size, advance and block size. Pool 3 advances by 262144 bytes in
  // pages of 4096, which is 64 pages at a time, and is the one with a block size other than 0.
  const Sizes sizes[] = {
      {1, 65536, 65536, 0},  {2, 65536, 262144, 0}, {3, 4096, 262144, 32},
      {4, 65536, 262144, 0}, {5, 65536, 65536, 0},  {6, 65536, 65536, 0},
      {7, 4096, 4096, 0},    {8, 65536, 65536, 0},  {9, 65536, 65536, 0},
  };
  ImgLibPools::Create();
  for (const Sizes& expected : sizes)
  {
    const SmartPtr<CMemPool> pool = ImgLibPools::Get(expected.pool);
    ASSERT_TRUE(pool) << expected.pool;
    const CHeapPool::Usage usage = pool->GetUsage();
    EXPECT_EQ(usage.pageSize, expected.pageSize) << expected.pool;
    EXPECT_EQ(usage.advance, expected.advance) << expected.pool;
    EXPECT_EQ(usage.blockSize, expected.blockSize) << expected.pool;
    // Nothing has been allocated yet, so this size comes from Create itself, while used is still
    // 0.
    EXPECT_GE(usage.size, expected.advance) << "set up at once, pool " << expected.pool;
    EXPECT_EQ(usage.used, 0u) << expected.pool;
  }
  ImgLibPools::Release();
}
