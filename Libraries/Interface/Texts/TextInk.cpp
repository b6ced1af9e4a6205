#include "Interface/Texts/TextInk.h"

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Text/CFormattedText.h"
#include "Engine/Text/CFormattedTextPrefix.h"

namespace
{
constexpr int kTextInkRed = 224;
constexpr int kTextInkGreen = 208;
constexpr int kTextInkBlue = 160;
}

std::string InInterfaceInk(const char* text)
{
  return CFormattedTextPrefix::ColourEscape(kTextInkRed, kTextInkGreen, kTextInkBlue) +
         (text != nullptr ? text : "");
}

bool DrawInkText(IDisplay* display, const RECT& box, const char* text, bool wholeLines)
{
  const SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  CDisplayLock lock;
  if (!renderer || display == nullptr || !lock.Lock(display))
    return false;
  POINT end{0, 0};
  renderer->Draw(end, lock.GetPixels(), display->GetPitch(), box, InInterfaceInk(text).c_str(), wholeLines);
  return true;
}
