/*
 * Walks the pools through their life: none before Create, one for each number from 1 to kCount,
 * the same pool after a second Create, and none from Get after Release.
 */
#include "ImgLib/ImgLibPools.h"
#include "Base/Containers/CMemPool.h"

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
  EXPECT_FALSE(ImgLibPools::Get(0));
  EXPECT_FALSE(ImgLibPools::Get(10));
  SmartPtr<CMemPool> first = ImgLibPools::Get(ImgLibPools::kStartup);
  ImgLibPools::Create();
  EXPECT_EQ(ImgLibPools::Get(ImgLibPools::kStartup), first) << "made once";

  SmartPtr<CMemPool> kept = ImgLibPools::Get(ImgLibPools::kBattle);
  ImgLibPools::Release();
  EXPECT_FALSE(ImgLibPools::Get(ImgLibPools::kBattle));
  // Release has dropped the reference held by ImgLibPools, so this copy is the last one, and the
  // pool must still serve Alloc and Free.
  EXPECT_EQ(kept.UseCount(), 1) << "a user's copy keeps its pool";
  void* block = kept->Alloc(8);
  EXPECT_NE(block, nullptr);
  kept->Free(block);
}
