/*
 * Looks up an interface text and fills its placeholders in the order given; an id without a text
 * yields an empty string.
 */
#include "Strategic/Views/ViewTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Interface/Texts/InterfText.h"

std::string ViewText(const char* textId,
                     std::initializer_list<std::pair<const char*, std::string>> replacements)
{
  const char* text = InterfText(CKelmoraID(textId));
  ky_string out(text != nullptr ? text : "");
  for (const auto& [placeholder, value] : replacements)
    ReplacePlaceholder(out, placeholder, value.c_str());
  return out.c_str();
}
