/*
 * Draws still images by one of two routines, chosen by the caller's wish and by what the target
 * offers.
 */
#include "ImgLib/Images/CKelIsoImage.h"

#include "Engine/Images/RleImage.h"

void DrawProxy(const CImageProxy& image, C2DTarget* target, int x, int y, bool clipped)
{
  const RleImage* picture = image.GetImage();
  if (picture == nullptr || target == nullptr)
  {
    return;
  }
  // Row drawing needs both the offsets and a clip; without either, even an unclipped request takes
  // the other routine.
  if (!clipped && target->rowOffsets != nullptr && target->clip != nullptr)
  {
    picture->DrawRows(*target, x, y);
  }
  else
  {
    picture->Draw(*target, x, y);
  }
}

void CKelIsoImage::Draw(C2DTarget* target, int x, int y)
{
  DrawProxy(m_image, target, x, y, false);
}

void CKelIsoImage::DrawClipped(C2DTarget* target, int x, int y)
{
  DrawProxy(m_image, target, x, y, true);
}
