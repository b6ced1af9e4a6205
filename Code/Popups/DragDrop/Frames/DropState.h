#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

class CInterfCursor;
class IDisplay;
class ITransImage;

// What a drop at a place would do: taken, taken under a red frame (the
// target will explain why it does nothing), or refused.
enum class DropState : int
{
  Taken = 0,
  Marked = 1,
  Refused = 2,
};

// The packed colours of the frames of a taken and of a marked place.
constexpr std::uint32_t kDropTakenColour = 0xE1E1;
constexpr std::uint32_t kDropMarkedColour = 0xE1;

// The packed colour of the frame of an empty place with no picture of its
// own: it shows where to drop before anything lies there.
constexpr std::uint32_t kDropEmptyColour = 0x506C8C;

// The point a place's state is asked for: one pixel inside its top-left.
POINT PointInside(const RECT& rect, int inset = 1);
// A one-pixel frame just outside the rectangle in the state's colour;
// nothing for a refused state.
void DrawDropFrame(IDisplay* display, const RECT& rect, DropState state);
// The same frame in the empty place's colour.
void DrawEmptyPlaceFrame(IDisplay* display, const RECT& rect);
// Whether the point lies in the rectangle, right and bottom excluded.
bool IsInRect(const RECT& rect, const POINT& point);
// Draws the picture with its top-left at the position, clipped to the
// display; nothing without either.
void DrawPictureAt(IDisplay* display, ITransImage* picture, const POINT& position);
// Draws a list line's picture at the top-left of the line's display, whole:
// a picture larger than the line is shrunk to fit it, once (the shrunk
// picture takes the place of the one held).
void DrawLinePictureWhole(IDisplay* display, std::unique_ptr<ITransImage>& picture);
// The dragging cursors of a picture: the accepting one shows it centred on
// the mouse, the refusing one adds the refusal symbol over it. Takes both
// pictures (two copies of one picture); a null picture leaves a cursor as it
// was.
void SetPictureCursors(CInterfCursor* accept, CInterfCursor* refuse, ITransImage* acceptPicture,
                       ITransImage* refusePicture);
