#include "Popups/DragDrop/Inventories/LineTexts.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"
#include "Interface/Texts/TextInk.h"

void DrawLineText(IDisplay* display, int left, int rightMargin, const std::string& text)
{
  if (display != nullptr)
    DrawInkText(display, RECT{left, 0, display->GetSize()->width - rightMargin, display->GetSize()->height},
                text.c_str());
}

void DrawLineTextBesideIcon(IDisplay* display, const std::string& text)
{
  constexpr int kLineTextLeft = 58;
  DrawLineText(display, kLineTextLeft, 0, text);
}
