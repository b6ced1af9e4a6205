/*
 * Draws the text and the icon of one list line on the line's own surface, taking the limits from
 * that surface's size.
 */
#include "Popups/DragDrop/Inventories/LineTexts.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"
#include "ImgLib/Sets/CShrunkImg.h"
#include "Interface/Texts/TextInk.h"

#include <algorithm>

void DrawLineText(IDisplay* display, int left, int rightMargin, const std::string& text)
{
  if (display != nullptr)
    DrawInkText(display, RECT{left, 0, display->GetSize()->width - rightMargin, display->GetSize()->height},
                text.c_str());
}

void DrawLineTextBesideIcon(IDisplay* display, const std::string& text)
{
  DrawLineText(display, kLineTextLeft, 0, text);
}

int DrawLineIcon(IDisplay* display, ITransImage* icon, int margin)
{
  if (icon == nullptr || display == nullptr)
  {
    // The icon is owned from the call on, so it is freed even when there is no display to draw it
    // on.
    delete icon;
    return 0;
  }
  const IDisplay::SSize* size = display->GetSize();
  // On a surface 200 wide and 40 high with margin 2, the side is min(200, 40, 58) - 4 = 36; a
  // picture shown 36 wide then makes the function return 40.
  const int side = std::min({size->width, size->height, kLineTextLeft}) - 2 * margin;
  CShrunkImg shown(icon, side, side);
  const RECT clip{0, 0, size->width, size->height};
  shown.Draw(display, POINT{margin, (size->height - shown.GetHeight()) / 2}, &clip);
  return shown.GetWidth() + 2 * margin;
}
