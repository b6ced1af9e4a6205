#pragma once

class CImageCache;
class RleImage;
struct SImageBlock;

// A counted reference to one image of an image store: each non-empty
// reference holds one use of the image, and the last one frees it. All
// references must be released before their store goes.
class CImageProxy
{
public:
  CImageProxy() = default;
  CImageProxy(const CImageProxy& other);
  CImageProxy& operator=(const CImageProxy& other);
  ~CImageProxy();

  // Drops this reference's use and becomes empty.
  void Release();
  bool IsEmpty() const { return m_block == nullptr; }
  // The image, or null for an empty reference.
  const RleImage* GetImage() const;
  int GetWidth() const;
  int GetHeight() const;

private:
  friend class ImageStore;
  // Takes over a use that the cache already counted for this reference.
  CImageProxy(CImageCache* cache, SImageBlock* block) : m_cache(cache), m_block(block) {}

  CImageCache* m_cache = nullptr;
  SImageBlock* m_block = nullptr;
};
