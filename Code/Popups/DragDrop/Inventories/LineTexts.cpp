#include "Popups/DragDrop/Inventories/LineTexts.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Text/CFormattedText.h"
#include "Interface/Texts/TextInk.h"

void DrawLineText(IDisplay* display, int left, int rightMargin, const std::string& text)
{
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  CDisplayLock lock;
  if (!renderer || display == nullptr || !lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  POINT end{0, 0};
  renderer->Draw(end, lock.GetPixels(), display->GetPitch(),
                 RECT{left, 0, size->width - rightMargin, size->height}, InInterfaceInk(text.c_str()).c_str(),
                 false);
}

void DrawLineTextBesideIcon(IDisplay* display, const std::string& text)
{
  constexpr int kLineTextLeft = 58;
  DrawLineText(display, kLineTextLeft, 0, text);
}
