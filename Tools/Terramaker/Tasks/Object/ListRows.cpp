/*
 * Draws fills, one-pixel frames and text for list rows directly into a display's pixels, with
 * colours given as palette indexes. Each drawing function takes its own lock and draws nothing
 * when the display is null or cannot be locked. Rectangles pass through ClippedRow first, so that
 * writing stays within the display's size.
 */
#include "Terramaker/Tasks/Object/ListRows.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Text/CFont.h"
#include "ImgLib/CKelFonts.h"

#include <algorithm>
#include <string>

namespace terramaker
{
namespace
{
// The rectangle cut to the display, empty when it lies outside.
RECT ClippedRow(IDisplay* display, const RECT& rect)
{
  // A display without a size counts as 0 by 0. A rectangle outside comes back with its edges
  // crossed: on a display 100 wide, 120 to 150 becomes 120 to 100, so callers must compare the
  // edges before drawing.
  const IDisplay::SSize* size = display->GetSize();
  return RECT{std::max<decltype(rect.left)>(rect.left, 0), std::max<decltype(rect.left)>(rect.top, 0),
              std::min<decltype(rect.left)>(
                  rect.right, static_cast<decltype(rect.left)>(size != nullptr ? size->width : 0)),
              std::min<decltype(rect.left)>(
                  rect.bottom, static_cast<decltype(rect.left)>(size != nullptr ? size->height : 0))};
}

// The text, or as much of it as fits the width followed by "...".
std::string FitRowText(const CFont& font, const char* text, int width)
{
  std::string fitted = text;
  SIZE size{0, 0};
  font.MeasureString(size, fitted.c_str(), -1);
  if (size.cx <= width)
  {
    return fitted;
  }
  // Drops one character at a time and measures again with the dots included. The last candidate is
  // "..." alone; if even that is too wide, the result is empty.
  while (!fitted.empty())
  {
    fitted.pop_back();
    const std::string candidate = fitted + "...";
    font.MeasureString(size, candidate.c_str(), -1);
    if (size.cx <= width)
    {
      return candidate;
    }
  }
  return fitted;
}

void FillClipped(std::uint8_t* pixels, int pitch, const RECT& r, std::uint8_t colour)
{
  if (r.right > r.left && r.bottom > r.top)
  {
    FillSurfaceRect(pixels, pitch, r.left, r.top, r.right - r.left, r.bottom - r.top, colour);
  }
}
}

std::uint8_t NearestRowColour(std::uint32_t colour)
{
  SmartPtr<IPrimaryDisplay> primary = IPrimaryDisplay::Get();
  return primary ? static_cast<std::uint8_t>(primary->GetNearestColor(colour)) : 0;
}

void FillRow(IDisplay* display, const RECT& rect, std::uint8_t colour)
{
  CDisplayLock lock;
  if (display != nullptr && lock.Lock(display))
  {
    FillClipped(lock.GetPixels(), display->GetPitch(), ClippedRow(display, rect), colour);
  }
}

void FrameRow(IDisplay* display, const RECT& rect, std::uint8_t colour)
{
  CDisplayLock lock;
  if (display == nullptr || !lock.Lock(display))
  {
    return;
  }
  const int pitch = display->GetPitch();
  // Right and bottom are exclusive, so a row from 0 to 20 has its lower line at 19. Each edge is
  // clipped separately, so an edge outside the display vanishes instead of being drawn along the
  // border.
  const RECT edges[] = {{rect.left, rect.top, rect.right, rect.top + 1},
                        {rect.left, rect.bottom - 1, rect.right, rect.bottom},
                        {rect.left, rect.top, rect.left + 1, rect.bottom},
                        {rect.right - 1, rect.top, rect.right, rect.bottom}};
  for (const RECT& edge : edges)
  {
    FillClipped(lock.GetPixels(), pitch, ClippedRow(display, edge), colour);
  }
}

void DrawRowText(IDisplay* display, const RECT& rect, const char* text, std::uint8_t colour, bool oneLine)
{
  SmartPtr<CKelFonts> fonts = CKelFonts::Get();
  const CFont* font = fonts ? fonts->GetNormal().GetFont() : nullptr;
  CDisplayLock lock;
  if (font == nullptr || text == nullptr || display == nullptr || !lock.Lock(display))
  {
    return;
  }
  // The font writes wherever the rectangle lies: a row running past the
  // display's edge (the lists' last rows below the screen) is cut to it.
  const RECT clipped = ClippedRow(display, rect);
  // A row cut at the left or top is skipped whole, since clipping there would move the text's
  // starting corner. A cut at the right or bottom only reduces the room.
  if (clipped.left != rect.left || clipped.top != rect.top || clipped.right <= clipped.left ||
      clipped.bottom <= clipped.top)
  {
    return;
  }
  POINT end{0, 0};
  // One-line text is fitted to the clipped width, so a row cut at the right shortens its text as
  // well.
  const std::string shown =
      oneLine ? FitRowText(*font, text, clipped.right - clipped.left) : std::string(text);
  font->DrawText(end, lock.GetPixels(), display->GetPitch(), clipped, oneLine ? CFont::kSingleCentre : 0,
                 true, colour, shown.c_str());
}
}
