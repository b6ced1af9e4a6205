#include "Engine/Images/CImageCache.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"

#include <cstring>
#include <new>

uint32_t SImageNameHash::operator()(const quick_string<8>& name) const
{
  uint32_t h = 8;
  for (const char* c = name.c_str(); *c; ++c)
  {
    h = (h << 5) ^ (h >> 27) ^ static_cast<uint32_t>(static_cast<unsigned char>(*c));
  }
  return h;
}

CImageCache::CImageCache(const SmartPtr<ImageDb>& db, const SmartPtr<CMemPool>& pool) : m_pool(pool), m_db(db)
{
}

CImageCache::~CImageCache()
{
  // Images still in use when the store goes: their records own the run
  // tables and remapped copies made by their draws.
  for (auto& entry : m_cache)
  {
    FreeBlock(entry.second.block);
  }
  m_cache.Clear();
}

SImageBlock* CImageCache::Acquire(const char* name)
{
  auto found = m_cache.Find(quick_string<8>(name));
  if (found != m_cache.end())
  {
    ++found->second.uses;
    return found->second.block;
  }
  SImageBlock* block = Load(name);
  if (block)
  {
    m_cache.Insert(quick_string<8>(name), SEntry{1, block});
  }
  return block;
}

// Reads the header, takes one block for the record, the header and the data,
// and unpacks into it. The image's stored name must be the name asked for,
// because its uses are found again by that name.
SImageBlock* CImageCache::Load(const char* name)
{
  uint8_t header[ImageHeader::kSize];
  if (!m_db || !m_pool || !m_db->ReadHeader(header, name))
  {
    return nullptr;
  }
  uint32_t unpacked = ImageHeader::GetUnpackedSize(header);
  // Uncleared: the header and every byte of the data are written by the
  // read before anything looks at them (a failed read frees the block).
  void* memory = m_pool->AllocUncleared(sizeof(SImageBlock) + unpacked);
  if (!memory)
  {
    return nullptr;
  }
  auto* block = new (memory) SImageBlock;
  uint8_t* data = reinterpret_cast<uint8_t*>(block + 1);
  char stored[ImageHeader::kNameField];
  bool good = m_db->ReadImage(block->header, data, name) && ImageHeader::GetName(block->header, stored) &&
              quick_string<8>(stored) == quick_string<8>(name) &&
              block->image.Set(block->header, data, false);
  if (!good)
  {
    FreeBlock(block);
    return nullptr;
  }
  return block;
}

void CImageCache::FreeBlock(SImageBlock* block)
{
  block->~SImageBlock();
  m_pool->Free(block);
}

CImageCache::Cache::iterator CImageCache::FindBlock(SImageBlock* block)
{
  char stored[ImageHeader::kNameField];
  ImageHeader::GetName(block->header, stored);
  auto found = m_cache.Find(quick_string<8>(stored));
  return found != m_cache.end() && found->second.block == block ? found : m_cache.end();
}

void CImageCache::AddUse(SImageBlock* block)
{
  auto found = FindBlock(block);
  if (found != m_cache.end())
  {
    ++found->second.uses;
  }
}

void CImageCache::DropUse(SImageBlock* block)
{
  auto found = FindBlock(block);
  if (found != m_cache.end() && --found->second.uses <= 0)
  {
    m_cache.Erase(found);
    FreeBlock(block);
  }
}

int32_t CImageCache::GetUseCount(const char* name) const
{
  auto found = m_cache.Find(quick_string<8>(name));
  return found != m_cache.end() ? found->second.uses : 0;
}
