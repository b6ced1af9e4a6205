/*
 * Draws a counted image's spans through RleImage onto caller-supplied pixels; Draw leaves the
 * display to DrawTransImage.
 */
#include "Engine/Images/CImageRleProxy.h"

#include "Engine/Images/RleImage.h"
#include "Engine/Images/TransImageDraw.h"
#include "Engine/Map/C2DTarget.h"

void CImageRleProxy::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  const RleImage* image = m_image.GetImage();
  if (!image || !pixels)
  {
    return;
  }
  // The pitch serves as the width, so with a null clip any row padding counts as drawable.
  const RECT whole{0, 0, target.pitch, target.height};
  image->Draw(C2DTarget{pixels, target.pitch, nullptr, clip ? clip : &whole}, position.x, position.y);
}

void CImageRleProxy::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  DrawTransImage(*this, display, position, clip);
}
