#include "Interface/Texts/TextInk.h"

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
