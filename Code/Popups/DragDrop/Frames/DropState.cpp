/*
 * Draws the frames and pictures of drop places and loads the two dragging cursors. Both public
 * frame functions pass their colour to one helper, which writes the pixels under a display lock.
 * Pictures are borrowed by the plain drawing call, while the list-line call may replace the
 * picture its caller holds and the cursor call takes over both of its pictures.
 */
#include "Popups/DragDrop/Frames/DropState.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/CShrunkImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Overlays/CInterfCursor.h"

namespace
{
constexpr int kDropStateRefusalCursor = 14;

// Halves are rounded down: a picture 33 wide and 20 high has its centre at 16, 10.
POINT DropStateCentre(ITransImage* image)
{
  return POINT{image->GetWidth() / 2, image->GetHeight() / 2};
}
}

POINT PointInside(const RECT& rect, int inset)
{
  return POINT{rect.left + inset, rect.top + inset};
}

bool IsInRect(const RECT& rect, const POINT& point)
{
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

namespace
{
void DrawPlaceFrame(IDisplay* display, const RECT& rect, std::uint32_t packed)
{
  CDisplayLock lock;
  if (display == nullptr || !lock.Lock(display))
    return;
  // The pitch is passed as the width, so that stepping from row to row follows the pixel buffer.
  const IDisplay::SSize size{display->GetPitch(), display->GetSize()->height};
  // Right and bottom are already outside the place, so only left and top move: a place from 10, 10
  // to 50, 50 gets its frame corners at 9, 9 and 50, 50.
  DrawFrameRect(lock.GetPixels(), size, RECT{rect.left - 1, rect.top - 1, rect.right, rect.bottom},
                NearestScreenIndex(packed));
}
}

void DrawDropFrame(IDisplay* display, const RECT& rect, DropState state)
{
  if (state != DropState::Refused)
    DrawPlaceFrame(display, rect, state == DropState::Taken ? kDropTakenColour : kDropMarkedColour);
}

void DrawEmptyPlaceFrame(IDisplay* display, const RECT& rect)
{
  DrawPlaceFrame(display, rect, kDropEmptyColour);
}

void DrawPictureAt(IDisplay* display, ITransImage* picture, const POINT& position)
{
  if (display == nullptr || picture == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  picture->Draw(display, position, &clip);
}

void DrawLinePictureWhole(IDisplay* display, std::unique_ptr<ITransImage>& picture)
{
  const IDisplay::SSize* size = display != nullptr ? display->GetSize() : nullptr;
  if (size == nullptr || !picture)
    return;
  // One side being too large is enough. The shrunk picture receives the released original, so the
  // caller's pointer must not be read through an older copy.
  if (picture->GetWidth() > size->width || picture->GetHeight() > size->height)
    picture = std::make_unique<CShrunkImg>(picture.release(), size->width, size->height);
  DrawPictureAt(display, picture.get(), POINT{0, 0});
}

void SetPictureCursors(CInterfCursor* accept, CInterfCursor* refuse, ITransImage* acceptPicture,
                       ITransImage* refusePicture)
{
  if (accept && acceptPicture)
    accept->SetImage(0, acceptPicture, DropStateCentre(acceptPicture), nullptr);
  else
    delete acceptPicture;
  // Without a cursor the picture is freed here, as nobody else will take it. The early return also
  // keeps the refusal symbol from being set without a new picture beneath it.
  if (!refuse || !refusePicture)
  {
    delete refusePicture;
    return;
  }
  refuse->SetImage(0, refusePicture, DropStateCentre(refusePicture), nullptr);
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  ITransImage* overlay = symbols ? symbols->GetCursorImage(kDropStateRefusalCursor) : nullptr;
  if (overlay)
    refuse->SetImage(1, overlay, DropStateCentre(overlay), nullptr);
}
