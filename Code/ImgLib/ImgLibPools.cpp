#include "ImgLib/ImgLibPools.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Containers/CMemPool.h"

#include <cstdint>

namespace ImgLibPools
{
namespace
{
struct SPoolSizes
{
  uint32_t pageSize;
  uint32_t advance;
  uint32_t blockSize;
};

constexpr SPoolSizes kSizes[kCount] = {
    {65536, 65536, 0}, {65536, 262144, 0}, {4096, 262144, 32}, {65536, 262144, 0}, {65536, 65536, 0},
    {65536, 65536, 0}, {4096, 4096, 0},    {65536, 65536, 0},  {65536, 65536, 0},
};

SmartPtr<CMemPool> g_pools[kCount];
}

void Create()
{
  bool made = false;
  for (int i = 0; i < kCount; ++i)
  {
    if (!g_pools[i])
    {
      g_pools[i].Reset(new CMemPool(kSizes[i].pageSize, kSizes[i].advance, kSizes[i].blockSize));
      made = true;
    }
  }
  // Announced when made: a later call only reads the pools, from any
  // thread, and the pools end after every service started after them.
  if (made)
  {
    CGlobalServices::Started("ImgLibPools", &Release);
  }
}

void Release()
{
  for (int i = kCount - 1; i >= 0; --i)
  {
    g_pools[i].Reset();
  }
}

SmartPtr<CMemPool> Get(int number)
{
  return number >= 1 && number <= kCount ? g_pools[number - 1] : SmartPtr<CMemPool>();
}
}
