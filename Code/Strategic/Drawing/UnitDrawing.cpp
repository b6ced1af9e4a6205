/*
 * Draws unit faces, descriptions and frames into a display surface. The public functions look up
 * the picture or the text and pass it to small helpers, which free the face, set the text
 * rectangle or lock the pixels. Faces go to the left and texts start right of a face column, so
 * DrawUnitSlot can put both into one slot.
 */
#include "Strategic/Drawing/UnitDrawing.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/ky_string.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Texts/TextInk.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Strategic/Texts/UnitTexts.h"

#include <memory>

namespace
{
// The text in the rectangle from (left, top) to the display's far corner.
void DrawTextFrom(IDisplay* display, int left, int top, const ky_string& text)
{
  // On a display of 300 x 60, left 120 and top 2 give the rectangle (120, 2) to (300, 60).
  if (display != nullptr)
    DrawInkText(display, RECT{left, top, display->GetSize()->width, display->GetSize()->height},
                text.c_str());
}

// Draws the face (owned here) at (2, 2), clipped to the display.
void DrawFace(IDisplay* display, CFaceImg* face)
{
  // Ownership is taken before the checks, so the face is freed even when there is no display to
  // draw on.
  std::unique_ptr<CFaceImg> owned(face);
  if (!owned || display == nullptr)
  {
    return;
  }
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  owned->Draw(display, POINT{2, 2}, &clip);
}

uint8_t NearestColour(uint32_t colour)
{
  SmartPtr<IPrimaryDisplay> primary = IPrimaryDisplay::Get();
  // The frame is drawn with a one-byte colour value, so the packed colour is matched through the
  // primary display; without one the value is 0.
  return primary ? static_cast<uint8_t>(primary->GetNearestColor(colour)) : 0;
}

void DrawOutline(IDisplay* display, const RECT& rect, uint8_t colour)
{
  CDisplayLock lock;
  // The pixels may be asked for only once the lock has succeeded.
  if (display == nullptr || !lock.Lock(display))
  {
    return;
  }
  DrawFrameRect(lock.GetPixels(), *display->GetSize(), rect, colour);
}
}

void DrawUnitTypeFace(const CKelmoraID& typeId, IDisplay* display)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (images)
  {
    DrawFace(display, images->GetUnitFace(typeId, true));
  }
}

void DrawUnitTypeFaceDimmed(const CKelmoraID& typeId, IDisplay* display)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  if (images)
  {
    DrawFace(display, images->GetUnitFaceDimmed(typeId, true));
  }
}

void DrawSlotText(IDisplay* display, int left, const char* text)
{
  DrawTextFrom(display, left, 0, ky_string(text));
}

void DrawUnitTypeInfo(const CKelmoraID& typeId, IDisplay* display, const UnitTypeLines& lines)
{
  ky_string text;
  // The local string is the buffer for the description and lives until the drawing is done.
  DrawTextFrom(display, kLargeFaceColumn + 10, 2, UnitTypeInfoText(typeId, lines, text));
}

void DrawUnitFace(IDisplay* display, const CKelmoraID& unitId, const IKelmoraObjectMap* map)
{
  SmartPtr<CKelUnitImgs> images = CKelUnitImgs::Get();
  const CKelmoraID* typeId = GetUnitTypeId(&unitId, map);
  const CKelUnit* unit = FindCreatedUnit(map, unitId);
  // Both lookups must succeed: the type selects the picture, and the unit tells whether it is the
  // living or the dead one.
  if (!images || typeId == nullptr || unit == nullptr)
  {
    return;
  }
  DrawFace(display,
           unit->IsAlive() ? images->GetUnitFace(*typeId, true) : images->GetUnitFaceDead(*typeId, true));
}

void DrawUnitText(IDisplay* display, const CKelmoraID& unitId, const IKelmoraObjectMap* map, bool large,
                  bool ownName, bool hitPoints)
{
  ky_string text;
  const int left = (large ? kLargeFaceColumn : kSmallFaceColumn) + 5;
  DrawTextFrom(display, left, 5, UnitDescriptionText(unitId, map, ownName, hitPoints, text));
}

void DrawUnitSlot(const CKelmoraID& unitId, IDisplay* display, const IKelmoraObjectMap* map, bool large,
                  bool ownName, bool hitPoints)
{
  // The large flag does not reach the face: it only moves the text to the right.
  DrawUnitFace(display, unitId, map);
  DrawUnitText(display, unitId, map, large, ownName, hitPoints);
}

void DrawHighlightFrame(IDisplay* display)
{
  if (display == nullptr)
  {
    return;
  }
  const IDisplay::SSize* size = display->GetSize();
  // A display of 200 x 50 gets the rectangle (0, 1) to (199, 48).
  DrawOutline(display, RECT{0, 1, size->width - 1, size->height - 2}, NearestColour(0));
}

void DrawFrameAround(IDisplay* display, const RECT& rect, uint32_t colour)
{
  // The rectangle grows by one on each side, so (10, 10) to (50, 30) is framed as (9, 9) to (51,
  // 31) and its own content is not drawn over.
  DrawOutline(display, RECT{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1},
              NearestColour(colour));
}
