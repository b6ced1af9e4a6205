/*
 * Puts the language's suffix before the file's last dot.
 */
#include "App/Startup/LanguagePictures.h"

#include "Data/Texts/Language.h"

std::string LanguagePictureFile(const std::string& file, std::int32_t language)
{
  const char* suffix = language == LANGUAGE_FRENCH ? "FR" : language == LANGUAGE_GERMAN ? "DE" : "";
  // "Interf.dbi" in French is cut at 6 into "Interf" + "FR" + ".dbi"; a name without a dot, or
  // with only a leading one, stays unchanged.
  const std::size_t dot = file.rfind('.');
  if (*suffix == '\0' || dot == std::string::npos || dot == 0)
    return file;
  return file.substr(0, dot) + suffix + file.substr(dot);
}
