/*
 * Draws only while holding a display lock; when locking fails, it returns before the image is
 * touched.
 */
#include "Engine/Images/TransImageDraw.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"

void DrawTransImage(ITransImage& image, IDisplay* display, POINT position, const RECT* clip)
{
  CDisplayLock lock;
  if (!lock.Lock(display))
  {
    return;
  }
  image.DrawToBits(lock.GetPixels(), {display->GetPitch(), display->GetSize()->height}, position, clip);
}
