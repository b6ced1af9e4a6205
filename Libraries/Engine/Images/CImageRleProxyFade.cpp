/*
 * Draws like its base class, but each pixel goes through the object's own table. Draw is
 * inherited.
 */
#include "Engine/Images/CImageRleProxyFade.h"

#include "Engine/Images/RleImage.h"
#include "Engine/Map/C2DTarget.h"

#include <cstring>

CImageRleProxyFade::CImageRleProxyFade(const CImageProxy& image, const uint8_t table[256])
    : CImageRleProxy(image)
{
  // The size comes from the member array; the parameter is really a pointer, and its sizeof would
  // be too small.
  std::memcpy(m_table, table, sizeof(m_table));
}

void CImageRleProxyFade::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  const RleImage* image = m_image.GetImage();
  if (!image || !pixels)
  {
    return;
  }
  const RECT whole{0, 0, target.pitch, target.height};
  image->DrawRemapped(C2DTarget{pixels, target.pitch, nullptr, clip ? clip : &whole}, position.x, position.y,
                      m_table);
}
