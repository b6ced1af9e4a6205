#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_hash_map.h"
#include "Base/Strings/quick_string.h"
#include "Engine/Images/RleImage.h"

#include <cstdint>

class CMemPool;
class ImageDb;

// One cached image: a single pool block that holds this record, the 16-byte
// image header and the unpacked span data behind it.
struct SImageBlock
{
  RleImage image;
  uint8_t header[16];
};

// The hash of a cached name: h starts at 8; per character (at most 8)
// h = (h << 5) ^ (h >> 27) ^ character.
struct SImageNameHash
{
  uint32_t operator()(const quick_string<8>& name) const;
};

// The shared state of an image store: its database, its pool and the cache
// of unpacked images by name with their use counts.
class CImageCache
{
public:
  CImageCache(const SmartPtr<ImageDb>& db, const SmartPtr<CMemPool>& pool);
  CImageCache(const CImageCache&) = delete;
  CImageCache& operator=(const CImageCache&) = delete;
  ~CImageCache();

  // The cached block of the name with one use more, or the image read,
  // unpacked and cached with one use; null when it cannot be loaded.
  SImageBlock* Acquire(const char* name);
  void AddUse(SImageBlock* block);
  // Drops one use; the last frees the block.
  void DropUse(SImageBlock* block);
  // Uses of the cached name; 0 when it is not cached.
  int32_t GetUseCount(const char* name) const;

private:
  struct SEntry
  {
    int32_t uses = 0;
    SImageBlock* block = nullptr;
  };
  using Cache = ky_hash_map<quick_string<8>, SEntry, SImageNameHash>;

  SImageBlock* Load(const char* name);
  void FreeBlock(SImageBlock* block);
  Cache::iterator FindBlock(SImageBlock* block);

  SmartPtr<CMemPool> m_pool;
  SmartPtr<ImageDb> m_db;
  Cache m_cache;
};
