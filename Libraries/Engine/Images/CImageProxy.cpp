/*
 * Keeps an image's use count in step with the references to it: copying a non-empty reference adds
 * a use, and Release gives it back.
 */
#include "Engine/Images/CImageProxy.h"

#include "Engine/Images/CImageCache.h"

CImageProxy::CImageProxy(const CImageProxy& other) : m_cache(other.m_cache), m_block(other.m_block)
{
  if (m_block)
  {
    m_cache->AddUse(m_block);
  }
}

CImageProxy& CImageProxy::operator=(const CImageProxy& other)
{
  // Without this test, Release would empty the object about to be copied from.
  if (this != &other)
  {
    Release();
    m_cache = other.m_cache;
    m_block = other.m_block;
    if (m_block)
    {
      m_cache->AddUse(m_block);
    }
  }
  return *this;
}

CImageProxy::~CImageProxy()
{
  Release();
}

void CImageProxy::Release()
{
  if (m_block)
  {
    m_cache->DropUse(m_block);
  }
  // Cleared so that a second Release, such as the destructor's, drops nothing.
  m_cache = nullptr;
  m_block = nullptr;
}

const RleImage* CImageProxy::GetImage() const
{
  return m_block ? &m_block->image : nullptr;
}

int CImageProxy::GetWidth() const
{
  return m_block ? m_block->image.GetWidth() : 0;
}

int CImageProxy::GetHeight() const
{
  return m_block ? m_block->image.GetHeight() : 0;
}
