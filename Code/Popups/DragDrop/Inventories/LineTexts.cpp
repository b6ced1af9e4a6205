#include "Popups/DragDrop/Inventories/LineTexts.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Text/CFormattedText.h"
#include "Interface/Texts/TextInk.h"

void DrawLineTextBesideIcon(IDisplay* display, const std::string& text)
{
  constexpr int kLineTextLeft = 58;
  SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  CDisplayLock lock;
  if (!renderer || display == nullptr || !lock.Lock(display))
    return;
  const IDisplay::SSize* size = display->GetSize();
  POINT end{0, 0};
  renderer->Draw(end, lock.GetPixels(), display->GetPitch(),
                 RECT{kLineTextLeft, 0, size->width, size->height}, InInterfaceInk(text.c_str()).c_str(),
                 false);
}
