#include "Terramaker/Helpers/TextHelpers.h"

namespace terramaker
{
std::string SubString(std::string_view text, int start, int n)
{
  if (start < 0 || static_cast<std::size_t>(start) >= text.size() || n == 0 || n < -1)
  {
    return {};
  }
  const std::string_view rest = text.substr(static_cast<std::size_t>(start));
  return std::string(n == -1 ? rest : rest.substr(0, static_cast<std::size_t>(n)));
}
}
