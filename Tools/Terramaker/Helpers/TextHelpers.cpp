/*
 * Cuts text by character position and fills placeholders in interface texts. Both functions return
 * new strings, so the result does not depend on the source text staying alive.
 */
#include "Terramaker/Helpers/TextHelpers.h"

#include "Base/CKelmoraID.h"
#include "Interface/Texts/InterfText.h"

namespace terramaker
{
std::string SubString(std::string_view text, int start, int n)
{
  if (start < 0 || static_cast<std::size_t>(start) >= text.size() || n == 0 || n < -1)
  {
    return {};
  }
  const std::string_view rest = text.substr(static_cast<std::size_t>(start));
  // From "abcdef" with start 2, n = 3 gives "cde" and n = -1 gives "cdef"; substr shortens an n
  // that is too large.
  return std::string(n == -1 ? rest : rest.substr(0, static_cast<std::size_t>(n)));
}

std::string InterfTextWith(const char* textId,
                           std::initializer_list<std::pair<const char*, std::string>> replacements)
{
  const char* found = InterfText(CKelmoraID(textId));
  std::string text = found != nullptr ? found : "";
  for (const auto& [placeholder, value] : replacements)
  {
    // A placeholder that is not found is skipped, and the later ones are still replaced.
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
    {
      text.replace(at, std::string(placeholder).size(), value);
    }
  }
  return text;
}
}
