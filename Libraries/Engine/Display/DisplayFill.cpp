/*
 * Fills rectangles of a display with one colour index, cutting them to the display first because
 * FillSurfaceRect does not clip. The whole-display fill goes through the same path.
 */
#include "Engine/Display/DisplayFill.h"

#include "Base/RectHelpers.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"

bool FillDisplayRect(IDisplay* display, const RECT& rect, std::uint8_t colour)
{
  CDisplayLock lock;
  if (display == nullptr || !lock.Lock(display))
    return false;
  const IDisplay::SSize* size = display->GetSize();
  RECT fill;
  // On a 640 by 480 display {-5, -5, 10, 10} becomes {0, 0, 10, 10}, so 10 by 10 pixels are
  // filled.
  if (!IntersectRect(fill, rect, RECT{0, 0, size->width, size->height}))
    return false;
  return FillSurfaceRect(lock.GetPixels(), display->GetPitch(), fill.left, fill.top, fill.right - fill.left,
                         fill.bottom - fill.top, colour) == S_OK;
}

bool FillDisplay(IDisplay* display, std::uint8_t colour)
{
  return display != nullptr &&
         FillDisplayRect(display, RECT{0, 0, display->GetSize()->width, display->GetSize()->height}, colour);
}
