#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Engine/Images/CImageProxy.h"

#include <cstdint>

class CImageCache;
class CMemPool;
class ImageDb;

// The shared cache of unpacked images over one image database and one memory
// pool: an image in use is unpacked once and shared through counted
// references; the last reference frees it.
class ImageStore
{
public:
  ImageStore(const SmartPtr<ImageDb>& db, const SmartPtr<CMemPool>& pool);
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;
  ~ImageStore();

  // An empty reference when the image is missing or cannot be loaded.
  CImageProxy GetImage(const char* name);
  // The uses of a cached image; 0 when it is not cached.
  int32_t GetUseCount(const char* name) const;

private:
  OwnerPtr<CImageCache> m_cache;
};
