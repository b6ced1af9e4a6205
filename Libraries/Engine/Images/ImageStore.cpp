/*
 * Hands out counted image references by pairing each block acquired from the cache with the cache
 * itself.
 */
#include "Engine/Images/ImageStore.h"

#include "Engine/Images/CImageCache.h"

ImageStore::ImageStore(const SmartPtr<ImageDb>& db, const SmartPtr<CMemPool>& pool)
    : m_cache(new CImageCache(db, pool))
{
}

ImageStore::~ImageStore() = default;

CImageProxy ImageStore::GetImage(const char* name)
{
  // A null name skips the cache and yields an empty reference.
  SImageBlock* block = name ? m_cache->Acquire(name) : nullptr;
  return block ? CImageProxy(m_cache.Get(), block) : CImageProxy();
}

int32_t ImageStore::GetUseCount(const char* name) const
{
  return m_cache->GetUseCount(name);
}
